// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <tuple>
#include <vector>

#include "Rahmen.h"
#include "RahmenHilfen.h"

namespace {

// Opens the dialog on a field, types `text` into row `zeile`, chooses the row by clicking into it, presses OK.
void aendere(Rahmen& r, int feld, int zeile, const std::string& text)
{
    // A failed ASSERT returns only from this helper, not from the test that called it. The test
    // then goes on with the field unchanged, so its later checks may fail as well.
    ASSERT_TRUE(r.Zahl_Click(feld));
    r.Verndr().VerndAnz_Click(zeile);
    r.Verndr().setzeText(zeile, text);
    r.VerndOK_Click();
}

// The whole content of a field as a string of 100 cells: stones from position 1 on, the rest
// empty. `gepackt(3)` is "111" followed by 97 zeros. `steine` must lie in 0 to 100, since a
// negative length turns into a huge unsigned one and the string constructor throws.
std::string gepackt(int steine)
{
    return std::string(steine, '1') + std::string(100 - steine, '0');
}

TEST(VeraendernLaden, LabelsNameTheFieldAndTheFirstBoxHoldsItsCount)
{
    Rahmen r;
    // Three stones in the field with index 2. The index counts from 0 and the label from 1, so the
    // dialog says "3. Feld", while the "3" in the first box is the number of stones.
    lege(r, 2, inhalt({1, 5, 9}));
    ASSERT_TRUE(r.Zahl_Click(2));
    const Veraendern& d = r.Verndr();
    EXPECT_TRUE(d.Aktiv);
    EXPECT_EQ(d.VerndOp(0), "3. Feld  =");
    EXPECT_EQ(d.VerndOp(1), "3. Feld  +");
    // The minus label holds an en dash, not the hyphen of the keyboard.
    EXPECT_EQ(d.VerndOp(2), "3. Feld  \u2013");
    EXPECT_EQ(d.VerndAnz(0), "3");
    EXPECT_EQ(d.VerndAnz(1), "");
    EXPECT_EQ(d.VerndAnz(2), "");
    // Row 0 is chosen on opening, which is why some tests below type into it and press OK without
    // a click.
    EXPECT_EQ(d.VerndOpt(), 0);
    EXPECT_EQ(d.Feld, r.FeldInhalt(2));
    EXPECT_EQ(r.Feldnr, 2);
}

// A field of `vorher` stones (or a count set first through the dialog), then one dialog entry.
struct AenderFall {
    // Becomes the end of the test's name, so it must be unique in the table and made of letters,
    // digits or underscores.
    const char* name;
    std::string vorher;  // set through row 0 first
    int zeile;
    std::string text;
    // Count and stones are expected separately because they can differ: "3.5" leaves a count of 4
    // over 3 stones, and "-3" a count of -3 over none.
    int anzahl;
    int steine;
};

class VeraendernTest : public testing::TestWithParam<AenderFall> {};

TEST_P(VeraendernTest, SetsTheCountAndLaysThatManyStonesFromPositionOne)
{
    const auto& fall = GetParam();
    Rahmen r;
    aendere(r, 1, 0, fall.vorher);
    // The second opening starts from the count the first one left, so rows 1 and 2 reckon with
    // `vorher`: "96" and then "4" in row 1 gives 100.
    aendere(r, 1, fall.zeile, fall.text);
    EXPECT_EQ(r.FeldAnzahl(1), fall.anzahl);
    EXPECT_EQ(r.FeldInhalt(1), gepackt(fall.steine));
    // The dialog closes on OK even when the entry was refused, as with 101.
    EXPECT_FALSE(r.Verndr().Aktiv);
}

// Rows 0 and 1 refuse a result above 100, and row 2 refuses to take away more than is there.
// Nothing else is refused: 9 minus -1e6 is 1000009, which is held at 32767 as the count and lays
// 100 stones, while 9 plus -1e6 ends at -32768 and lays none. Halves round to the even number for
// the count, so 2.5 gives 2 and 3.5 gives 4, but only whole stones are laid, 2 and 3.
INSTANTIATE_TEST_SUITE_P(Faelle, VeraendernTest,
                         testing::Values(AenderFall{"LeerSetztNull", "7", 0, "", 0, 0},
                                         AenderFall{"SiebenStattZwei", "2", 0, "7", 7, 7},
                                         AenderFall{"HundertGeht", "2", 0, "100", 100, 100},
                                         AenderFall{"HundertEinsBleibt", "2", 0, "101", 2, 2},
                                         AenderFall{"SechsundneunzigPlusFuenfBleibt", "96", 1, "5", 96, 96},
                                         AenderFall{"SechsundneunzigPlusVier", "96", 1, "4", 100, 100},
                                         AenderFall{"FuenfMinusSiebenBleibt", "5", 2, "7", 5, 5},
                                         AenderFall{"FuenfMinusFuenf", "5", 2, "5", 0, 0},
                                         AenderFall{"ZehnPlusMinusVier", "10", 1, "-4", 6, 6},
                                         AenderFall{"ZweiKommaFuenfRundetAufZwei", "9", 0, "2.5", 2, 2},
                                         AenderFall{"DreiKommaFuenfRundetAufVier", "9", 0, "3.5", 4, 3},
                                         AenderFall{"MinusDrei", "9", 0, "-3", -3, 0},
                                         AenderFall{"KeineZahlIstNull", "9", 0, "abc", 0, 0},
                                         AenderFall{"HexSechzehn", "9", 0, "&H10", 16, 16},
                                         AenderFall{"RiesigNegativ", "9", 0, "-1e999", -32768, 0},
                                         AenderFall{"MinusRiesigAbziehen", "9", 2, "-1e999", 32767, 100},
                                         AenderFall{"MinusMillionAbziehen", "9", 2, "-1e6", 32767, 100},
                                         AenderFall{"MillionAbziehen", "9", 1, "-1e6", -32768, 0},
                                         AenderFall{"VorzeichenVorHex", "9", 0, "-&HFFFFFFFF", 0, 0},
                                         AenderFall{"TausendZiffernBleibt", "9", 0, std::string(1000, '9'), 9, 9}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Veraendern, OkRelaysTheFieldPackedUnmarkedInTheActiveColour)
{
    Rahmen r;
    // The second list names the marked positions, here the stone at 8. OK is pressed with the box
    // untouched, so the count stays 3 and only place, mark and colour can change.
    lege(r, 0, inhalt({3, 8, 40}, {8}));
    r.AktivFarbe_Click(1);
    ASSERT_TRUE(r.Zahl_Click(0));
    r.VerndOK_Click();
    EXPECT_EQ(r.FeldInhalt(0), gepackt(3));
    // In the colour string a '2' stands for the second colour, the one with index 1. In the
    // content string the same character means a marked stone.
    EXPECT_EQ(r.FeldFarben(0), gepackt(3).replace(0, 3, "222"));
    EXPECT_EQ(r.FeldAnzahl(0), 3);
}

TEST(Veraendern, ACountAboveHundredLaysAFullField)
{
    Rahmen r;
    aendere(r, 3, 0, "3.5");  // count 4 over 3 stones
    // Each click adds one stone and one to the count, so 97 clicks turn 3 stones into a full 100
    // and the count of 4 into 101.
    for (int i = 0; i < 97; ++i)
        r.MehrWeniger_UpClick(3);
    ASSERT_EQ(r.FeldAnzahl(3), 101);
    // 500 is refused and the count of 101 stays, but OK lays the field anew from that count, which
    // must stop at the 100 cells there are.
    aendere(r, 3, 0, "500");
    EXPECT_EQ(r.FeldAnzahl(3), 101);
    EXPECT_EQ(r.FeldInhalt(3), gepackt(100));
}

TEST(Veraendern, ClosingWithoutOkAppliesNothingAndTheNextOpeningStartsAfresh)
{
    Rahmen r;
    lege(r, 1, inhalt({4, 6}));
    ASSERT_TRUE(r.Zahl_Click(1));
    r.Verndr().setzeText(0, "50");
    r.Vernd_Schliessen();
    EXPECT_FALSE(r.Verndr().Aktiv);
    // OK on a closed dialog must do nothing. If it still applied, the field would hold 50 stones,
    // or its two stones would move to positions 1 and 2.
    r.VerndOK_Click();
    EXPECT_EQ(r.FeldInhalt(1), inhalt({4, 6}));

    ASSERT_TRUE(r.Zahl_Click(1));
    EXPECT_EQ(r.Verndr().VerndAnz(0), "2");
}

TEST(Veraendern, ASecondLabelClickOnlyBringsTheOpenDialogToTheFront)
{
    Rahmen r;
    lege(r, 0, inhalt({1, 2}));
    ASSERT_TRUE(r.Zahl_Click(0));
    // The click returns true because a dialog is open, though it still belongs to field 0. The
    // entry of 5 below must therefore land there and leave field 2 empty.
    EXPECT_TRUE(r.Zahl_Click(2));
    EXPECT_EQ(r.Verndr().VerndOp(0), "1. Feld  =");
    EXPECT_EQ(r.Feldnr, 0);
    r.Verndr().setzeText(0, "5");
    r.VerndOK_Click();
    EXPECT_EQ(r.FeldAnzahl(0), 5);
    EXPECT_EQ(r.FeldAnzahl(2), 0);
}

TEST(Veraendern, TheRowIsChosenByClickIntoItsBoxOrByItsOption)
{
    Rahmen r;
    ASSERT_TRUE(r.Zahl_Click(0));
    r.Verndr().setzeText(1, "4");
    // A decoy: on the empty field row 2 would ask for 0 - 9 and be refused, so a count of 4 can
    // only come from row 1.
    r.Verndr().setzeText(2, "9");
    r.Verndr().VerndOpt_Click(1);
    r.VerndOK_Click();
    EXPECT_EQ(r.FeldAnzahl(0), 4) << "only the chosen row counts";
}

// A pending move and the dialog on its target: only a result that reaches the goal exactly is applied.
struct WarteDialogFall {
    const char* name;
    bool buendeln;
    // The field whose label is clicked, which may be the source of the move instead of its target.
    int feld;
    int zeile;
    std::string text;
    bool vollendet;
    int zielAnzahl;
};

class VeraendernWartetTest : public testing::TestWithParam<WarteDialogFall> {};

TEST_P(VeraendernWartetTest, AppliesOnlyTheExactGoal)
{
    const auto& fall = GetParam();
    Rahmen r;
    if (fall.buendeln) {
        // Ten marked stones in field 0 are to become one in field 1. That field starts with 4, so
        // the goal is 5.
        lege(r, 0, inhalt({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
        lege(r, 1, inhalt({1, 2, 3, 4}));
        r.Bndln_Click(0);
    } else {
        // The other way round: one marked stone in field 1 is to become ten in field 0. That
        // starts with 4, so the goal is 14, and the three stones laid by hand bring it to 7 before
        // the dialog opens.
        lege(r, 1, inhalt({1}, {1}));
        lege(r, 0, inhalt({1, 2, 3, 4}));
        r.EntBndln_Click(1);
        for (int i = 0; i < 3; ++i)  // three of the ten stones laid by hand
            r.MehrWeniger_UpClick(0);
    }
    const int ziel = fall.buendeln ? 1 : 0;
    const std::string zielVorher = r.FeldInhalt(ziel);

    const bool offen = r.Zahl_Click(fall.feld);
    // While a move is pending, the label of its source opens no dialog.
    EXPECT_EQ(offen, fall.feld == ziel);
    if (offen) {
        r.Verndr().VerndAnz_Click(fall.zeile);
        r.Verndr().setzeText(fall.zeile, fall.text);
        r.VerndOK_Click();
    }

    EXPECT_EQ(r.BndlnAktiv() || r.EntBndlnAktiv(), !fall.vollendet);
    EXPECT_EQ(r.FeldAnzahl(ziel), fall.zielAnzahl);
    if (!fall.vollendet)
        EXPECT_EQ(r.FeldInhalt(ziel), zielVorher);
    // A completed move takes the marked stones out of the source, which held nothing else in
    // either setup. A refused entry leaves its 10 stones or its 1 in place.
    EXPECT_EQ(r.FeldAnzahl(1 - ziel), fall.vollendet ? 0 : (fall.buendeln ? 10 : 1));
}

// The goal is compared before rounding: "5.0" reaches 5, but "4.6" is refused although it would
// round to 5. Row 1 adds to the 7 stones there at OK, so 7 more make 14 and 10 more would make 17.
INSTANTIATE_TEST_SUITE_P(Faelle, VeraendernWartetTest,
                         testing::Values(WarteDialogFall{"BuendelQuelleReagiertNicht", true, 0, 0, "0", false, 4},
                                         WarteDialogFall{"BuendelFuenfSetzen", true, 1, 0, "5", true, 5},
                                         WarteDialogFall{"BuendelEinsDazu", true, 1, 1, "1", true, 5},
                                         WarteDialogFall{"BuendelSechsSetzen", true, 1, 0, "6", false, 4},
                                         WarteDialogFall{"BuendelFuenfKommaNull", true, 1, 0, "5.0", true, 5},
                                         WarteDialogFall{"BuendelVierKommaSechs", true, 1, 0, "4.6", false, 4},
                                         WarteDialogFall{"EntbuendelnZielVonBeginnAn", false, 0, 0, "14", true, 14},
                                         WarteDialogFall{"EntbuendelnSiebenDazu", false, 0, 1, "7", true, 14},
                                         WarteDialogFall{"EntbuendelnZehnDazuUeberschiesst", false, 0, 1, "10", false,
                                                         7}),
                         [](const auto& info) { return std::string(info.param.name); });

// The dialog stays open on field 1 (twelve stones, the first ten marked) while its field changes;
// OK then raises or lowers the count that is there at OK, not the one the dialog opened with.
enum class Dazwischen { Nichts, DreiLegen, ZweiNehmen, MarkierteLoeschen, BuendelVerlaesst, EntbuendelnKommt };

struct OffenFall {
    const char* name;
    Dazwischen dazwischen;
    int anzahlBeiOk;
};

class VeraendernOffenTest : public testing::TestWithParam<std::tuple<OffenFall, int>> {};

TEST_P(VeraendernOffenTest, RowsOneAndTwoCountFromTheFieldAtOk)
{
    const auto& [fall, zeile] = GetParam();
    Rahmen r;
    lege(r, 1, inhalt({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    // The marked stone that the unbundling case later sends into field 1. It also occupies
    // position 1, so the bundling case lays its stone at 30.
    lege(r, 2, inhalt({1}, {1}));
    ASSERT_TRUE(r.Zahl_Click(1));
    switch (fall.dazwischen) {
    case Dazwischen::Nichts: break;
    case Dazwischen::DreiLegen:
        for (int p : {20, 21, 22})
            r.Stein_MouseDown(stein(1, p), Knopf::Links, Umschalt::Keine);
        break;
    case Dazwischen::ZweiNehmen:
        // Positions 11 and 12 hold the two unmarked stones, and a left click on each takes it
        // away.
        for (int p : {11, 12})
            r.Stein_MouseDown(stein(1, p), Knopf::Links, Umschalt::Keine);
        break;
    case Dazwischen::MarkierteLoeschen:
        r.Stein_MouseDown(stein(1, 50), Knopf::Rechts, Umschalt::Keine);  // an empty cell: only makes field 1 current
        r.Form_KeyPress(Rahmen::kBackspace);
        break;
    case Dazwischen::BuendelVerlaesst:
        r.Bndln_Click(1);
        // One stone laid in the target completes the bundling, which removes the ten marked stones
        // from field 1 and leaves 2.
        r.Stein_MouseDown(stein(2, 30), Knopf::Links, Umschalt::Keine);
        ASSERT_FALSE(r.BndlnAktiv());
        break;
    case Dazwischen::EntbuendelnKommt:
        r.EntBndln_Click(2);
        // Ten stones laid in field 1 complete the unbundling, so 12 become 22.
        for (int i = 0; i < 10; ++i)
            r.MehrWeniger_UpClick(1);
        ASSERT_FALSE(r.EntBndlnAktiv());
        break;
    }
    ASSERT_TRUE(r.Verndr().Aktiv);
    ASSERT_EQ(r.FeldAnzahl(1), fall.anzahlBeiOk);

    const int c = fall.anzahlBeiOk;
    const std::array<std::string, 3> texte = {"30", "5", "2"};
    // With 15 stones at OK, row 1 must give 20, not the 17 reckoned from the opening. Counts from
    // 2 to 22 keep all results within 0 to 100, so no row is refused here.
    const std::array<int, 3> erwartet = {30, c + 5, c - 2};
    r.Verndr().VerndAnz_Click(zeile);
    r.Verndr().setzeText(zeile, texte.at(std::size_t(zeile)));
    r.VerndOK_Click();
    EXPECT_EQ(r.FeldAnzahl(1), erwartet.at(std::size_t(zeile)));
    EXPECT_EQ(r.FeldInhalt(1), gepackt(erwartet.at(std::size_t(zeile))));
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, VeraendernOffenTest,
    testing::Combine(testing::Values(OffenFall{"Unveraendert", Dazwischen::Nichts, 12},
                                     OffenFall{"DreiGelegt", Dazwischen::DreiLegen, 15},
                                     OffenFall{"ZweiGenommen", Dazwischen::ZweiNehmen, 10},
                                     OffenFall{"MarkierteGeloescht", Dazwischen::MarkierteLoeschen, 2},
                                     OffenFall{"BuendelVerliessDasFeld", Dazwischen::BuendelVerlaesst, 2},
                                     OffenFall{"EntbuendelnKamInsFeld", Dazwischen::EntbuendelnKommt, 22}),
                     testing::Values(0, 1, 2)),
    [](const auto& info) {
        // Each case runs once per row, so the row number is needed to keep the names apart, as in
        // "DreiGelegt_Zeile1".
        return std::string(std::get<0>(info.param).name) + "_Zeile" + std::to_string(std::get<1>(info.param));
    });

// A row whose test fails keeps the count there at OK: lowering by more than is there, raising past 100.
TEST(VeraendernOffen, AFailedRowKeepsTheStonesLaidWhileTheDialogWasOpen)
{
    Rahmen r;
    lege(r, 0, inhalt({1, 2, 3}));
    ASSERT_TRUE(r.Zahl_Click(0));
    for (int p : {4, 5, 6})
        r.Stein_MouseDown(stein(0, p), Knopf::Links, Umschalt::Keine);
    r.Verndr().VerndAnz_Click(2);
    r.Verndr().setzeText(2, "5");
    r.VerndOK_Click();
    EXPECT_EQ(r.FeldAnzahl(0), 1) << "6 - 5, not 3 - 5 refused";

    // Starts at 2 because the OK above left a stone at position 1, and a click on it would take it
    // away.
    for (int p = 2; p <= 98; ++p)
        r.Stein_MouseDown(stein(0, p), Knopf::Links, Umschalt::Keine);
    ASSERT_EQ(r.FeldAnzahl(0), 98);
    ASSERT_TRUE(r.Zahl_Click(0));
    // Laid after the opening on purpose: 98 + 2 would be accepted, 99 + 2 is not.
    r.Stein_MouseDown(stein(0, 99), Knopf::Links, Umschalt::Keine);
    r.Verndr().VerndAnz_Click(1);
    r.Verndr().setzeText(1, "2");
    r.VerndOK_Click();
    EXPECT_EQ(r.FeldAnzahl(0), 99) << "99 + 2 is refused, and the 99 stones stay";
    EXPECT_EQ(r.FeldInhalt(0), gepackt(99));
}

TEST(VeraendernWartet, ADialogOpenedBeforeTheMoveCannotChangeItsSource)
{
    Rahmen r;
    lege(r, 2, inhalt({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    // The dialog must open before the move starts, since the label of a source does not respond
    // afterwards.
    ASSERT_TRUE(r.Zahl_Click(2));
    r.Bndln_Click(2);
    ASSERT_TRUE(r.BndlnAktiv());
    r.Verndr().setzeText(0, "1");
    r.VerndOK_Click();
    EXPECT_FALSE(r.Verndr().Aktiv);
    EXPECT_EQ(r.FeldAnzahl(2), 11);
    // Still marked, so OK did not even lay the field anew. The move needs these marks to know
    // which ten stones to take.
    EXPECT_EQ(r.FeldInhalt(2)[0], '2');
    EXPECT_TRUE(r.BndlnAktiv());
    r.Stein_MouseDown(stein(3, 1), Knopf::Links, Umschalt::Keine);
    EXPECT_FALSE(r.BndlnAktiv());
    // The eleventh stone stays at its own position and is not moved up to the first.
    EXPECT_EQ(r.FeldInhalt(2), inhalt({11}));
}

}  // namespace
