// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "Rahmen.h"
#include "RahmenHilfen.h"
#include "Tastatur.h"

namespace {

using Taste = Tastatur::Taste;

// The focus cell after one arrow: the four fields are one grid of 40 columns, field 3 on the left.
struct SchrittFall {
    const char* name;
    int von;
    Taste taste;
    int nach;
};

class TastaturSchrittTest : public testing::TestWithParam<SchrittFall> {};

TEST_P(TastaturSchrittTest, ArrowsMoveTheFocusAndLayNothing)
{
    const auto& fall = GetParam();
    Rahmen r;
    Tastatur t(r);
    // A middle click makes the start's field current; the keyboard enters at its top-left cell and
    // walks to the start.
    r.Stein_MouseDown(fall.von, Knopf::Mitte, Umschalt::Keine);
    t.betreten();
    for (int c = 0; c < fall.von % 10; ++c)
        t.taste(Taste::Rechts, Umschalt::Keine);
    for (int z = 0; z < fall.von % 100 / 10; ++z)
        t.taste(Taste::Runter, Umschalt::Keine);
    ASSERT_EQ(t.fokus(), fall.von);
    t.taste(fall.taste, Umschalt::Keine);
    EXPECT_EQ(t.fokus(), fall.nach);
    for (int f = 0; f < Rahmen::kFelder; ++f)
        EXPECT_EQ(r.FeldAnzahl(f), 0);
}

INSTANTIATE_TEST_SUITE_P(Faelle, TastaturSchrittTest,
                         testing::Values(SchrittFall{"LinksUeberDieLueckeInsFeldLinks", 0, Taste::Links, 109},
                                         SchrittFall{"RechtsUeberDieLueckeZurueck", 109, Taste::Rechts, 0},
                                         SchrittFall{"RechtsVonFeld3InFeld2", 309, Taste::Rechts, 200},
                                         SchrittFall{"RechterRandBleibt", 9, Taste::Rechts, 9},
                                         SchrittFall{"LinkerRandBleibt", 390, Taste::Links, 390},
                                         SchrittFall{"ObenBleibt", 205, Taste::Hoch, 205},
                                         SchrittFall{"UntenBleibt", 95, Taste::Runter, 95},
                                         SchrittFall{"Runter", 5, Taste::Runter, 15},
                                         SchrittFall{"Hoch", 115, Taste::Hoch, 105}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Tastatur, EntersAtTheTopLeftOfTheCurrentFieldThenWhereItLeft)
{
    Rahmen r;
    Tastatur t(r);
    r.Stein_MouseDown(stein(2, 57), Knopf::Links, Umschalt::Keine);
    EXPECT_EQ(t.betreten(), 200);
    t.taste(Taste::Runter, Umschalt::Keine);
    r.Stein_MouseDown(stein(0, 1), Knopf::Links, Umschalt::Keine);
    EXPECT_EQ(t.betreten(), 210);
}

TEST(Tastatur, KeysActAsTheMouseWould)
{
    Rahmen r;
    Tastatur t(r);
    t.betreten();
    t.taste(Taste::Druecken, Umschalt::Keine);  // lays at position 1 of field 0
    t.taste(Taste::Rechts, Umschalt::Ctrl);     // enters position 2 and lays there
    t.taste(Taste::Rechts, Umschalt::Ctrl);
    t.taste(Taste::Links, Umschalt::Shift);                    // back to position 2: marks it
    t.taste(Taste::Rechts, Umschalt::Ctrl | Umschalt::Shift);  // Ctrl with Shift does nothing
    t.taste(Taste::Markieren, Umschalt::Keine);                // marks position 3
    EXPECT_EQ(r.FeldInhalt(0).substr(0, 4), "1220");
    EXPECT_EQ(r.FeldAnzahl(0), 3);
    t.taste(Taste::Druecken, Umschalt::Keine);  // takes position 3 again
    EXPECT_EQ(r.FeldInhalt(0).substr(0, 4), "1200");
}

// A bundle from field 0 waits: keys are refused where the mouse is refused, and a stone laid by key
// in field 1 completes it.
TEST(Tastatur, WhileABundleWaitsOnlyTheTargetTakesAStone)
{
    Rahmen r;
    lege(r, 0, inhalt({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    Tastatur t(r);
    t.betreten();
    r.Bndln_Click(0);
    ASSERT_TRUE(r.BndlnAktiv());
    const std::string vorher = r.FeldInhalt(0);
    t.taste(Taste::Druecken, Umschalt::Keine);
    t.taste(Taste::Markieren, Umschalt::Keine);
    t.taste(Taste::Runter, Umschalt::Ctrl);
    t.taste(Taste::Rechts, Umschalt::Shift);
    EXPECT_EQ(r.FeldInhalt(0), vorher);
    EXPECT_TRUE(r.BndlnAktiv());
    for (int i = 0; i < 9; ++i)
        t.taste(Taste::Links, Umschalt::Keine);
    t.taste(Taste::Links, Umschalt::Ctrl);  // into field 1: lays, and the bundle completes
    EXPECT_FALSE(r.BndlnAktiv());
    EXPECT_EQ(r.FeldAnzahl(0), 0);
    EXPECT_EQ(r.FeldAnzahl(1), 1);
}

// A key held down: its press, then the repeats the platform sends while it stays down.
struct GehaltenFall {
    const char* name;
    Taste taste;
    Umschalt shift;
    const char* feld0;  // the first four positions of field 0 afterwards
    int fokus;
};

class TastaturGehaltenTest : public testing::TestWithParam<GehaltenFall> {};

TEST_P(TastaturGehaltenTest, AHeldKeyPressesOnceAndAnArrowGoesOn)
{
    const auto& fall = GetParam();
    Rahmen r;
    Tastatur t(r);
    t.betreten();
    t.taste(fall.taste, fall.shift);
    for (int i = 0; i < 5; ++i)
        t.taste(fall.taste, fall.shift, true);
    EXPECT_EQ(r.FeldInhalt(0).substr(0, 4), fall.feld0);
    EXPECT_EQ(t.fokus(), fall.fokus);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, TastaturGehaltenTest,
    testing::Values(GehaltenFall{"SpaceLaysOnce", Taste::Druecken, Umschalt::Keine, "1000", 0},
                    GehaltenFall{"ArrowMovesOnEveryRepeat", Taste::Rechts, Umschalt::Keine, "0000", 6},
                    GehaltenFall{"CtrlArrowLaysOnEveryRepeat", Taste::Rechts, Umschalt::Ctrl, "0111", 6}),
    [](const auto& info) { return std::string(info.param.name); });

// On a stone, a held menu key marks it once: its repeats would unmark and mark it again by chance.
TEST(Tastatur, AHeldMenuKeyMarksOnce)
{
    Rahmen r;
    Tastatur t(r);
    t.betreten();
    t.taste(Taste::Druecken, Umschalt::Keine);
    t.taste(Taste::Markieren, Umschalt::Keine);
    for (int i = 0; i < 5; ++i)
        t.taste(Taste::Markieren, Umschalt::Keine, true);
    EXPECT_EQ(r.FeldInhalt(0).substr(0, 1), "2");
}

}  // namespace
