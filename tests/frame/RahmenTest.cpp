// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Rahmen.h"
#include "RahmenHilfen.h"

namespace {

// Checks how a Rahmen answers single inputs while no move is waiting: mouse presses, pointer
// moves, arrow buttons, Backspace and the colour choice. A field reads as a string of 100 digits,
// '0' for empty, '1' for a stone and '2' for a marked one, with a second string for the colours
// and a count that has to agree. The handlers share the current field, the last cell touched and
// the active colour, so earlier clicks matter, including those `lege` makes during setup.
TEST(RahmenStart, EveryFieldIsEmptyWithCountZeroAndYellowActive)
{
    const Rahmen r;
    EXPECT_EQ(r.Leer, std::string(100, '0'));
    for (int f = 0; f < Rahmen::kFelder; ++f) {
        EXPECT_EQ(r.FeldInhalt(f), r.Leer);
        // Colour strings also use '0' for an empty cell, so the same blank string fits both.
        EXPECT_EQ(r.FeldFarben(f), r.Leer);
        EXPECT_EQ(r.FeldAnzahl(f), 0);
    }
    EXPECT_EQ(r.AktuelleFarbe(), '1');
    EXPECT_EQ(r.AktivFarbeCaption(0), "X");
    EXPECT_EQ(r.AktivFarbeCaption(1), "");
    EXPECT_EQ(r.Feldnr, 0);
    // -1 stands for no cell yet, because 0 is already the first cell of field 0.
    EXPECT_EQ(r.LetzterStein(), -1);
    EXPECT_FALSE(r.BndlnAktiv());
    EXPECT_FALSE(r.EntBndlnAktiv());
}

struct MaxSteinFall {
    const char* name;
    std::vector<int> steine;
    // The field that is asked; the stones are always laid in field 2, so another number tests an
    // empty or a nonexistent field.
    int feld;
    int erwartet;
};

class MaxSteinTest : public testing::TestWithParam<MaxSteinFall> {};

TEST_P(MaxSteinTest, IsTheHighestOccupiedPosition)
{
    const auto& fall = GetParam();
    Rahmen r;
    lege(r, 2, inhalt(fall.steine));
    EXPECT_EQ(r.MaxStein(fall.feld), fall.erwartet);
}

// An empty field gives 0 and a nonexistent one -1, so callers can tell them apart. With stones at
// 3 and 17 the answer is 17, the position, not 2, the count.
INSTANTIATE_TEST_SUITE_P(Faelle, MaxSteinTest,
                         testing::Values(MaxSteinFall{"LeeresFeld", {}, 2, 0},
                                         MaxSteinFall{"NurPositionHundert", {100}, 2, 100},
                                         MaxSteinFall{"LueckenZaehlenNicht", {3, 17}, 2, 17},
                                         MaxSteinFall{"AnderesFeldLeer", {3, 17}, 1, 0},
                                         MaxSteinFall{"FeldVierGibtEsNicht", {5}, 4, -1},
                                         MaxSteinFall{"FeldMinusEinsGibtEsNicht", {5}, -1, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RahmenFarbe, DigitsMapToBackgroundYellowBlueElseBlack)
{
    EXPECT_EQ(Rahmen::Farbe(0), Rahmen::Hintergrund);
    // Red is in the lowest byte and blue in the third, so 0x0000FFFF is red plus green, which is
    // yellow.
    EXPECT_EQ(Rahmen::Farbe(1), 0x0000FFFFU);
    EXPECT_EQ(Rahmen::Farbe(2), 0x00FF0000U);
    EXPECT_EQ(Rahmen::Farbe(3), 0U);
    EXPECT_EQ(Rahmen::Farbe(-1), 0U);
}

// A mouse press on position 5 of field 1, which holds `vorher` there.
struct DruckFall {
    const char* name;
    char vorher;
    Knopf button;
    char nachher;
    // Change in the field's count; marking and unmarking leave it at 0 because a marked stone
    // still counts.
    int anzahlDelta;
};

class SteinDruckTest : public testing::TestWithParam<DruckFall> {};

TEST_P(SteinDruckTest, ChangesTheCellAndMakesItsFieldCurrent)
{
    const auto& fall = GetParam();
    Rahmen r;
    std::string muster = r.Leer;
    // Index 4 is position 5, as positions count from 1.
    muster[4] = fall.vorher;
    lege(r, 1, muster);
    // Blue is chosen only after the setup laid its stone in yellow, so a '2' in the colours can
    // come only from the press under test.
    r.AktivFarbe_Click(1);
    const int anzahl = r.FeldAnzahl(1);

    r.Stein_MouseDown(stein(1, 5), fall.button, Umschalt::Keine);

    EXPECT_EQ(r.FeldInhalt(1)[4], fall.nachher);
    EXPECT_EQ(r.FeldAnzahl(1), anzahl + fall.anzahlDelta);
    if (fall.nachher != '0')
        EXPECT_NE(r.FeldFarben(1)[4], '0');
    if (fall.vorher == '0' && fall.nachher == '1')
        EXPECT_EQ(r.FeldFarben(1)[4], '2') << "a new stone takes the active colour";
    // Holds for refused presses too: a right click on an empty cell or a middle click changes no
    // stone but still sets the current field and the last cell.
    EXPECT_EQ(r.Feldnr, 1);
    EXPECT_EQ(r.Steinnr, 4);
    // `Steinnr` counts within the field, 4 here, while the last cell counts across all fields: 100
    // * 1 + 5 - 1 = 104.
    EXPECT_EQ(r.LetzterStein(), stein(1, 5));
}

INSTANTIATE_TEST_SUITE_P(Faelle, SteinDruckTest,
                         testing::Values(DruckFall{"LinksAufLeerLegt", '0', Knopf::Links, '1', +1},
                                         DruckFall{"LinksAufSteinNimmt", '1', Knopf::Links, '0', -1},
                                         DruckFall{"LinksAufMarkiertenNimmt", '2', Knopf::Links, '0', -1},
                                         DruckFall{"RechtsMarkiert", '1', Knopf::Rechts, '2', 0},
                                         DruckFall{"RechtsEntmarkiert", '2', Knopf::Rechts, '1', 0},
                                         DruckFall{"RechtsAufLeerNichts", '0', Knopf::Rechts, '0', 0},
                                         DruckFall{"MitteNichts", '1', Knopf::Mitte, '1', 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SteinDruck, TwoLeftClicksLayAndRemoveAgain)
{
    Rahmen r;
    r.Stein_MouseDown(stein(0, 1), Knopf::Links, Umschalt::Keine);
    // A second press on the same cell acts again, unlike a repeated pointer move.
    r.Stein_MouseDown(stein(0, 1), Knopf::Links, Umschalt::Keine);
    EXPECT_EQ(r.FeldInhalt(0), r.Leer);
    EXPECT_EQ(r.FeldAnzahl(0), 0);
}

// A pointer move over an empty cell and over a stone, with every modifier state.
struct BewegungFall {
    const char* name;
    Umschalt shift;
    char leerWird;
    char steinWird;
};

class SteinBewegungTest : public testing::TestWithParam<BewegungFall> {};

TEST_P(SteinBewegungTest, OnlyCtrlAloneOrShiftAloneAct)
{
    const auto& fall = GetParam();
    Rahmen r;
    lege(r, 0, inhalt({2}));
    // The setup's press left position 2 as the last cell, where a move would be ignored. Passing
    // over position 1 first lets the move to position 2 act.
    r.Stein_MouseMove(stein(0, 1), fall.shift);
    r.Stein_MouseMove(stein(0, 2), fall.shift);
    EXPECT_EQ(r.FeldInhalt(0)[0], fall.leerWird);
    EXPECT_EQ(r.FeldInhalt(0)[1], fall.steinWird);
    // Each comparison adds 0 or 1, so this is the number of occupied cells among the two.
    EXPECT_EQ(r.FeldAnzahl(0), (fall.leerWird != '0') + (fall.steinWird != '0'));
}

// Three modifiers give 2 * 2 * 2 = 8 combinations, and all of them are listed; only Ctrl alone and
// Shift alone change a cell.
INSTANTIATE_TEST_SUITE_P(
    Faelle, SteinBewegungTest,
    testing::Values(BewegungFall{"OhneTaste", Umschalt::Keine, '0', '1'},
                    BewegungFall{"Shift", Umschalt::Shift, '0', '2'}, BewegungFall{"Ctrl", Umschalt::Ctrl, '1', '0'},
                    BewegungFall{"CtrlShift", Umschalt::Ctrl | Umschalt::Shift, '0', '1'},
                    BewegungFall{"Alt", Umschalt::Alt, '0', '1'},
                    BewegungFall{"AltShift", Umschalt::Alt | Umschalt::Shift, '0', '1'},
                    BewegungFall{"AltCtrl", Umschalt::Alt | Umschalt::Ctrl, '0', '1'},
                    BewegungFall{"AlleDrei", Umschalt::Alt | Umschalt::Ctrl | Umschalt::Shift, '0', '1'}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SteinBewegung, CtrlSweepActsOncePerCellEntered)
{
    Rahmen r;
    for (int pos = 1; pos <= 5; ++pos)
        r.Stein_MouseMove(stein(3, pos), Umschalt::Ctrl);
    EXPECT_EQ(r.FeldInhalt(3), inhalt({1, 2, 3, 4, 5}));
    EXPECT_EQ(r.FeldAnzahl(3), 5);
    EXPECT_EQ(r.Feldnr, 3);

    // Further moves inside the last cell are ignored ...
    r.Stein_MouseMove(stein(3, 5), Umschalt::Ctrl);
    EXPECT_EQ(r.FeldAnzahl(3), 5);
    // ... until another cell has acted in between.
    r.Stein_MouseMove(stein(3, 4), Umschalt::Ctrl);
    // Each of the two moves takes a stone away, first 4 and then 5, which leaves 5 - 2 = 3.
    r.Stein_MouseMove(stein(3, 5), Umschalt::Ctrl);
    EXPECT_EQ(r.FeldInhalt(3), inhalt({1, 2, 3}));
    EXPECT_EQ(r.FeldAnzahl(3), 3);
}

TEST(SteinBewegung, AMousePressCountsAsTheLastCell)
{
    Rahmen r;
    r.Stein_MouseDown(stein(0, 1), Knopf::Links, Umschalt::Keine);
    // The pointer is still in the cell just pressed, so Shift does not mark the new stone;
    // otherwise it would read '2'.
    r.Stein_MouseMove(stein(0, 1), Umschalt::Shift);
    EXPECT_EQ(r.FeldInhalt(0)[0], '1');
}

struct PfeilFall {
    const char* name;
    std::vector<int> steine;
    std::vector<int> markiert;
    bool auf;
    // Occupied positions afterwards, without marks; the test adds the marks of the stones that
    // remain.
    std::vector<int> erwartet;
};

class PfeilTest : public testing::TestWithParam<PfeilFall> {};

TEST_P(PfeilTest, UpLaysAboveTheHighestStoneDownTakesIt)
{
    const auto& fall = GetParam();
    Rahmen r;
    lege(r, 1, inhalt(fall.steine, fall.markiert));
    const int anzahl = r.FeldAnzahl(1);
    if (fall.auf)
        r.MehrWeniger_UpClick(1);
    else
        r.MehrWeniger_DownClick(1);
    std::string erwartet = inhalt(fall.erwartet);
    // A mark is expected only where its stone survived: when the marked stone at 9 is taken, its
    // cell stays empty.
    for (int p : fall.markiert)
        if (erwartet[p - 1] != Rahmen::kLeer)
            erwartet[p - 1] = Rahmen::kMarkiert;
    EXPECT_EQ(r.FeldInhalt(1), erwartet);
    // The casts keep the difference signed: taking one of six stones gives 5 - 6 = -1, which would
    // wrap around in the unsigned type of `size`.
    EXPECT_EQ(r.FeldAnzahl(1), anzahl + int(fall.erwartet.size()) - int(fall.steine.size()));
    EXPECT_EQ(r.FeldInhalt(0), r.Leer);
}

// The up arrow never fills gaps: above 1 to 5 and 7 it lays 8, not 6, and with 100 occupied it
// does nothing although lower cells are free.
INSTANTIATE_TEST_SUITE_P(Faelle, PfeilTest,
                         testing::Values(PfeilFall{"AufLeer", {}, {}, true, {1}},
                                         PfeilFall{
                                             "AufUeberLuecke", {1, 2, 3, 4, 5, 7}, {}, true, {1, 2, 3, 4, 5, 7, 8}},
                                         PfeilFall{"AufHundertBelegt", {50, 100}, {}, true, {50, 100}},
                                         PfeilFall{"AbNimmtHoechsten", {1, 2, 3, 4, 5, 7}, {}, false, {1, 2, 3, 4, 5}},
                                         PfeilFall{"AbNimmtAuchMarkierten", {2, 9}, {9}, false, {2}},
                                         PfeilFall{"AbLeer", {}, {}, false, {}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Backspace, DeletesTheMarkedStonesOfTheCurrentFieldOnly)
{
    Rahmen r;
    lege(r, 1, inhalt({1, 2, 3}, {2}));
    lege(r, 2, inhalt({4, 5, 6, 7}, {5, 7}));
    r.Stein_MouseDown(stein(2, 50), Knopf::Rechts, Umschalt::Keine);  // a refused click still makes field 2 current

    r.Form_KeyPress('a');
    r.Form_KeyPress(127);
    EXPECT_EQ(r.FeldAnzahl(2), 4) << "only Backspace deletes";

    r.Form_KeyPress(Rahmen::kBackspace);
    EXPECT_EQ(r.FeldInhalt(2), inhalt({4, 6}));
    EXPECT_EQ(r.FeldAnzahl(2), 2);
    // Field 1 keeps its mark and its stones, since only the current field is cleared.
    EXPECT_EQ(r.FeldInhalt(1), inhalt({1, 2, 3}, {2}));
    EXPECT_EQ(r.FeldAnzahl(1), 3);

    r.Form_KeyPress(Rahmen::kBackspace);
    EXPECT_EQ(r.FeldAnzahl(2), 2) << "nothing marked: nothing happens";
}

TEST(AktivFarbe, TheSelectedColourStaysAndLaysNewStones)
{
    Rahmen r;
    r.Stein_MouseDown(stein(0, 1), Knopf::Links, Umschalt::Keine);
    r.AktivFarbe_Click(1);
    // Choosing the active colour again does not switch it off, and 7, which has no button, is
    // ignored.
    r.AktivFarbe_Click(1);
    r.AktivFarbe_Click(7);
    EXPECT_EQ(r.AktuelleFarbe(), '2');
    EXPECT_EQ(r.AktivFarbeCaption(0), "");
    EXPECT_EQ(r.AktivFarbeCaption(1), "X");
    r.Stein_MouseDown(stein(0, 2), Knopf::Links, Umschalt::Keine);
    // The first stone keeps its yellow, the second is blue and the third cell is empty.
    EXPECT_EQ(r.FeldFarben(0).substr(0, 3), "120");
}

TEST(Ungueltig, OutOfRangeIndicesChangeNothing)
{
    Rahmen r;
    // 400 is one past the last cell, 4 * 100 - 1 = 399. The arrow buttons take a field number
    // instead, for which all three values are out of range too.
    for (int i : {-1, 400, 10000}) {
        r.Stein_MouseDown(i, Knopf::Links, Umschalt::Keine);
        r.Stein_MouseMove(i, Umschalt::Ctrl);
        r.MehrWeniger_UpClick(i);
        r.MehrWeniger_DownClick(i);
    }
    for (int f = 0; f < Rahmen::kFelder; ++f)
        EXPECT_EQ(r.FeldInhalt(f), r.Leer);
    // A refused index is not remembered as the last cell either.
    EXPECT_EQ(r.LetzterStein(), -1);
}

}  // namespace
