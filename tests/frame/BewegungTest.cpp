// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Rahmen.h"
#include "RahmenHilfen.h"

namespace {

// Drives the two moves of a Rahmen from the click that starts one to the stones that finish it.
// `Bndln_Click` aims at the field one higher and waits for one stone there, `EntBndln_Click` aims
// one lower and waits for ten; the marked stones leave the source only when the last awaited stone
// is laid. The fields are set up with `lege` before the move starts, because a waiting move
// refuses clicks in other fields. The later tests keep a move waiting and check the blinking, the
// colours and what is still allowed.
std::vector<int> bis(int n)
{
    std::vector<int> v;
    for (int p = 1; p <= n; ++p)
        v.push_back(p);
    return v;
}

// What a click on a move button does, by the marks in its source and the room in its target.
struct StartFall {
    // Becomes the suffix of the test's name, so it has to be unique in its table and made of
    // letters and digits.
    const char* name;
    bool buendeln;
    int quelle;
    int marken;
    int steineImZiel;
    bool wartet;
};

class BewegungStartTest : public testing::TestWithParam<StartFall> {};

TEST_P(BewegungStartTest, StartsOnlyWithTheRightMarksAndRoomInTheTarget)
{
    const auto& fall = GetParam();
    // Bundling from field 2 aims at field 3, unbundling from field 2 at field 1.
    const int ziel = fall.buendeln ? fall.quelle + 1 : fall.quelle - 1;
    Rahmen r;
    // Twelve stones leave at least one unmarked even with eleven marks, so the number of marks
    // decides and not the number of stones.
    lege(r, fall.quelle, inhalt(bis(12), bis(fall.marken)));
    lege(r, ziel, inhalt(bis(fall.steineImZiel)));
    // A copy taken before the click, to show below that starting a move takes nothing from the
    // source yet.
    const std::string quelleVorher = r.FeldInhalt(fall.quelle);

    if (fall.buendeln)
        r.Bndln_Click(fall.quelle);
    else
        r.EntBndln_Click(fall.quelle);

    EXPECT_EQ(r.BndlnAktiv(), fall.wartet && fall.buendeln);
    EXPECT_EQ(r.EntBndlnAktiv(), fall.wartet && !fall.buendeln);
    EXPECT_EQ(r.Timer1Enabled(), fall.wartet);
    EXPECT_EQ(r.FeldInhalt(fall.quelle), quelleVorher);
    if (fall.wartet) {
        EXPECT_EQ(r.ZielFeld(), ziel);
        // The target's stones lie without gaps from position 1, so their count and their highest
        // position are the same number here.
        EXPECT_EQ(r.ZielStart(), fall.steineImZiel);
    }
}

// The rows sit on both sides of each limit. Bundling needs exactly ten marks and one free cell: 99
// + 1 = 100 fits, 100 + 1 does not. Unbundling needs exactly one mark and ten free cells: 90 + 10
// = 100 fits, 91 + 10 = 101 does not.
INSTANTIATE_TEST_SUITE_P(Faelle, BewegungStartTest,
                         testing::Values(StartFall{"BuendelnZehn", true, 0, 10, 0, true},
                                         StartFall{"BuendelnNeun", true, 0, 9, 0, false},
                                         StartFall{"BuendelnElf", true, 0, 11, 0, false},
                                         StartFall{"BuendelnInFeldMitNeunundneunzig", true, 2, 10, 99, true},
                                         StartFall{"BuendelnInVollesFeld", true, 2, 10, 100, false},
                                         StartFall{"EntbuendelnEins", false, 2, 1, 0, true},
                                         StartFall{"EntbuendelnKeiner", false, 2, 0, 0, false},
                                         StartFall{"EntbuendelnZwei", false, 2, 2, 0, false},
                                         StartFall{"EntbuendelnInFeldMitNeunzig", false, 1, 1, 90, true},
                                         StartFall{"EntbuendelnInFeldMitEinundneunzig", false, 1, 1, 91, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BewegungStart, ButtonsOutsideTheFieldsDoNothing)
{
    Rahmen r;
    // Field 3 has the ten marks of a bundle and field 0 the one mark of an unbundle, so these two
    // clicks fail only for want of a field 4 and a field -1.
    lege(r, 3, inhalt(bis(10), bis(10)));
    lege(r, 0, inhalt({1}, {1}));
    r.Bndln_Click(3);
    r.EntBndln_Click(0);
    r.Bndln_Click(-1);
    r.EntBndln_Click(4);
    EXPECT_FALSE(r.BndlnAktiv() || r.EntBndlnAktiv());
}

// Ten marked stones in field 0 and a bundle click; `lege` lays the one stone in field 1.
struct BuendelFall {
    const char* name;
    // Has to lay exactly one stone in field 1, at whatever position; the test counts on 3 + 1 = 4
    // stones there.
    std::function<void(Rahmen&)> lege;
};

class BuendelnTest : public testing::TestWithParam<BuendelFall> {};

TEST_P(BuendelnTest, OneStoneLaidInTheTargetCompletesTheBundle)
{
    Rahmen r;
    lege(r, 0, inhalt(bis(14), {2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    lege(r, 1, inhalt({1, 2, 3}, {3}));
    r.Bndln_Click(0);
    // One tick blanks the caption, so that finding the arrow again after completion proves it was
    // restored.
    r.Timer1_Timer();
    ASSERT_EQ(r.BndlnCaption(0), "");

    GetParam().lege(r);

    EXPECT_FALSE(r.BndlnAktiv());
    EXPECT_FALSE(r.Timer1Enabled());
    EXPECT_EQ(r.BndlnCaption(0), "<--");
    // 14 - 10 = 4 stones remain, and they keep their positions instead of closing up.
    EXPECT_EQ(r.FeldInhalt(0), inhalt({1, 12, 13, 14}));
    EXPECT_EQ(r.FeldAnzahl(0), 4);
    EXPECT_EQ(r.FeldAnzahl(1), 4);
    // Only the first three cells are compared, since the new stone lands at 50 by mouse and at 4
    // by the up arrow.
    EXPECT_EQ(r.FeldInhalt(1).substr(0, 3), "112") << "marks in the target stay";
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, BuendelnTest,
    testing::Values(BuendelFall{"Klick",
                                [](Rahmen& r) { r.Stein_MouseDown(stein(1, 50), Knopf::Links, Umschalt::Keine); }},
                    BuendelFall{"CtrlBewegung", [](Rahmen& r) { r.Stein_MouseMove(stein(1, 50), Umschalt::Ctrl); }},
                    BuendelFall{"PfeilAuf", [](Rahmen& r) { r.MehrWeniger_UpClick(1); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Entbuendeln, TheTenthStoneLaidCompletesIt)
{
    Rahmen r;
    lege(r, 2, inhalt({1, 2, 3}, {2}));
    lege(r, 1, inhalt({5}));
    r.EntBndln_Click(2);
    // These lay positions 6 to 14 above the stone at 5, one short of the ten needed.
    for (int i = 0; i < 9; ++i)
        r.MehrWeniger_UpClick(1);
    EXPECT_TRUE(r.EntBndlnAktiv());
    EXPECT_EQ(r.FeldInhalt(2), inhalt({1, 2, 3}, {2})) << "the source keeps its mark until the end";

    // The tenth stone goes below the others, so completion depends on how many stones were laid
    // and not on the highest position: 1 + 9 + 1 = 11 in the target.
    r.Stein_MouseDown(stein(1, 1), Knopf::Links, Umschalt::Keine);
    EXPECT_FALSE(r.EntBndlnAktiv());
    EXPECT_EQ(r.FeldInhalt(2), inhalt({1, 3}));
    EXPECT_EQ(r.FeldAnzahl(2), 2);
    EXPECT_EQ(r.FeldAnzahl(1), 11);
    EXPECT_EQ(r.EntBndlnCaption(2), "-->");
}

TEST(Bewegung, TheButtonBlinksWhilePending)
{
    Rahmen r;
    lege(r, 3, inhalt({7}, {7}));
    // A tick without a waiting move must leave the caption alone.
    r.Timer1_Timer();
    EXPECT_EQ(r.EntBndlnCaption(3), "-->") << "no move, no blink";
    r.EntBndln_Click(3);
    std::vector<std::string> captions;
    for (int i = 0; i < 4; ++i) {
        r.Timer1_Timer();
        captions.push_back(r.EntBndlnCaption(3));
    }
    EXPECT_EQ(captions, (std::vector<std::string>{"", "-->", "", "-->"}));
    EXPECT_EQ(r.BndlnCaption(2), "<--");
}

TEST(Bewegung, ColourMayChangeWhileWaitingAndEachStoneKeepsItsColour)
{
    Rahmen r;
    lege(r, 1, inhalt({1}, {1}));
    r.EntBndln_Click(1);
    for (int i = 0; i < 10; ++i) {
        // Chosen before each stone: even rounds lay yellow ('1'), odd rounds blue ('2'), which
        // gives the alternating digits below.
        r.AktivFarbe_Click(i % 2);
        r.MehrWeniger_UpClick(0);
    }
    EXPECT_FALSE(r.EntBndlnAktiv());
    EXPECT_EQ(r.FeldFarben(0).substr(0, 10), "1212121212");
}

// While an unbundle from field 3 into field 2 is pending, each operation either lays a stone in
// field 2 or changes nothing at all.
struct WarteFall {
    const char* name;
    std::function<void(Rahmen&)> tue;
    // False means that field 2 keeps its count; the other fields must stay as they are in either
    // case.
    bool legtImZiel;
};

class WartenTest : public testing::TestWithParam<WarteFall> {};

TEST_P(WartenTest, OnlyStonesLaidInTheTargetAreAllowed)
{
    Rahmen r;
    lege(r, 0, inhalt({1, 2}, {2}));
    // Ten marks here and one in field 2 would allow a second move in either direction, so only the
    // waiting one stands in its way.
    lege(r, 1, inhalt(bis(10), bis(10)));
    lege(r, 2, inhalt({1, 2}, {2}));
    lege(r, 3, inhalt({4}, {4}));
    r.EntBndln_Click(3);
    // Five of the ten stones are laid already, so that one more completes nothing.
    for (int i = 0; i < 5; ++i)
        r.MehrWeniger_UpClick(2);
    ASSERT_TRUE(r.EntBndlnAktiv());
    // A copy of the whole object, so later changes to `r` do not reach it.
    const Rahmen vorher = r;

    GetParam().tue(r);

    for (int f : {0, 1, 3}) {
        EXPECT_EQ(r.FeldInhalt(f), vorher.FeldInhalt(f)) << "field " << f;
        EXPECT_EQ(r.FeldAnzahl(f), vorher.FeldAnzahl(f)) << "field " << f;
    }
    const std::string& ziel = r.FeldInhalt(2);
    EXPECT_EQ(r.FeldAnzahl(2), vorher.FeldAnzahl(2) + (GetParam().legtImZiel ? 1 : 0));
    // Seven cells cover the two stones from the setup and the five laid at positions 3 to 7.
    EXPECT_EQ(ziel.substr(0, 7), vorher.FeldInhalt(2).substr(0, 7)) << "no stone of the target is touched";
    EXPECT_TRUE(r.EntBndlnAktiv());
    EXPECT_FALSE(r.BndlnAktiv());
    EXPECT_EQ(r.ZielFeld(), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, WartenTest,
    testing::Values(
        WarteFall{"LinksAufLeerImZiel",
                  [](Rahmen& r) { r.Stein_MouseDown(stein(2, 50), Knopf::Links, Umschalt::Keine); }, true},
        WarteFall{"CtrlAufLeerImZiel", [](Rahmen& r) { r.Stein_MouseMove(stein(2, 50), Umschalt::Ctrl); }, true},
        WarteFall{"PfeilAufImZiel", [](Rahmen& r) { r.MehrWeniger_UpClick(2); }, true},
        WarteFall{"LinksAufLeerAnderswo",
                  [](Rahmen& r) { r.Stein_MouseDown(stein(1, 50), Knopf::Links, Umschalt::Keine); }, false},
        WarteFall{"CtrlAufLeerAnderswo", [](Rahmen& r) { r.Stein_MouseMove(stein(0, 50), Umschalt::Ctrl); }, false},
        WarteFall{"LinksAufSteinImZiel",
                  [](Rahmen& r) { r.Stein_MouseDown(stein(2, 1), Knopf::Links, Umschalt::Keine); }, false},
        WarteFall{"LinksAufQuelle", [](Rahmen& r) { r.Stein_MouseDown(stein(3, 4), Knopf::Links, Umschalt::Keine); },
                  false},
        WarteFall{"CtrlAufSteinImZiel", [](Rahmen& r) { r.Stein_MouseMove(stein(2, 2), Umschalt::Ctrl); }, false},
        WarteFall{"RechtsImZiel", [](Rahmen& r) { r.Stein_MouseDown(stein(2, 1), Knopf::Rechts, Umschalt::Keine); },
                  false},
        WarteFall{"RechtsInQuelle", [](Rahmen& r) { r.Stein_MouseDown(stein(3, 4), Knopf::Rechts, Umschalt::Keine); },
                  false},
        WarteFall{"ShiftInQuelle", [](Rahmen& r) { r.Stein_MouseMove(stein(3, 4), Umschalt::Shift); }, false},
        WarteFall{"PfeilAufAnderswo", [](Rahmen& r) { r.MehrWeniger_UpClick(1); }, false},
        WarteFall{"PfeilAbImZiel", [](Rahmen& r) { r.MehrWeniger_DownClick(2); }, false},
        WarteFall{"PfeilAbInQuelle", [](Rahmen& r) { r.MehrWeniger_DownClick(3); }, false},
        WarteFall{"BackspaceImZiel",
                  [](Rahmen& r) {
                      // Backspace works on the current field, so a right click on an empty cell of
                      // that field comes first; it changes no cell itself.
                      r.Stein_MouseDown(stein(2, 80), Knopf::Rechts, Umschalt::Keine);
                      r.Form_KeyPress(Rahmen::kBackspace);
                  },
                  false},
        WarteFall{"BackspaceInQuelle",
                  [](Rahmen& r) {
                      r.Stein_MouseDown(stein(3, 80), Knopf::Rechts, Umschalt::Keine);
                      r.Form_KeyPress(Rahmen::kBackspace);
                  },
                  false},
        WarteFall{"ZweiteBewegung",
                  [](Rahmen& r) {
                      // Both starts would have the right marks and enough room if nothing were
                      // waiting; the tick then shows that blinking moves no stones.
                      r.Bndln_Click(1);
                      r.EntBndln_Click(2);
                      r.Timer1_Timer();
                  },
                  false},
        WarteFall{"Farbwahl", [](Rahmen& r) { r.AktivFarbe_Click(1); }, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
