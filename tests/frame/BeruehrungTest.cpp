// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <sstream>
#include <string>

#include "Beruehrung.h"
#include "Rahmen.h"
#include "RahmenHilfen.h"

namespace {

// Fingers' stories, step by step: "d5" down on cell 5, "m6" over cell 6, "m-" over no cell,
// "h" the hold time passes, "u" up, "c" the platform cancels the touch; in capitals the same of a
// second finger.
void spiele(Beruehrung& b, const std::string& schritte)
{
    std::istringstream in(schritte);
    std::string s;
    // The fingers on the screen, as the platform knows them.
    std::set<int> unten;
    while (in >> s) {
        const int finger = std::isupper(static_cast<unsigned char>(s[0])) != 0 ? 2 : 1;
        switch (std::tolower(static_cast<unsigned char>(s[0]))) {
        case 'd':
            b.runter(finger, s[1] == '-' ? -1 : std::stoi(s.substr(1)), unten.empty());
            unten.insert(finger);
            break;
        case 'm': b.bewegt(finger, s[1] == '-' ? -1 : std::stoi(s.substr(1))); break;
        case 'h': b.gehalten(); break;
        case 'u':
            b.hoch(finger);
            unten.erase(finger);
            break;
        case 'c':
            b.abbrechen(finger);
            unten.erase(finger);
            break;
        default: FAIL() << "unknown step " << s;
        }
    }
}

struct GestenFall {
    const char* name;
    const char* vorher;  // field 0, positions 1..12, before the finger
    bool entbuendeln;    // an unbundle into field 0 waits: only stones laid in field 0 are taken
    const char* schritte;
    const char* nachher;  // field 0, positions 1..12, afterwards
    int feldnr;           // the current field afterwards
};

class BeruehrungTest : public testing::TestWithParam<GestenFall> {};

TEST_P(BeruehrungTest, ActsThroughTheMouseHandlers)
{
    const auto& fall = GetParam();
    Rahmen r;
    std::string muster(fall.vorher);
    muster.resize(Rahmen::kSteine, Rahmen::kLeer);
    lege(r, 0, muster);
    if (fall.entbuendeln) {
        lege(r, 1, inhalt({1}, {1}));
        r.EntBndln_Click(1);
        ASSERT_TRUE(r.EntBndlnAktiv());
    }
    Beruehrung b(r);
    spiele(b, fall.schritte);
    EXPECT_EQ(r.FeldInhalt(0).substr(0, 12), fall.nachher);
    EXPECT_EQ(r.Feldnr, fall.feldnr);
    EXPECT_FALSE(b.aktiv() && std::string(fall.schritte).back() == 'u');
}

INSTANTIATE_TEST_SUITE_P(
    Gesten, BeruehrungTest,
    testing::Values(GestenFall{"TapLays", "", false, "d3 u", "000100000000", 0},
                    GestenFall{"TapTakesAway", "0001", false, "d3 u", "000000000000", 0},
                    GestenFall{"MovesInsideTheCellStayATap", "", false, "d3 m3 m3 u", "000100000000", 0},
                    GestenFall{"HoldMarksAtOnce", "0001", false, "d3 h", "000200000000", 0},
                    GestenFall{"HoldThenUpOnlyMarks", "0002", false, "d3 h u", "000100000000", 0},
                    GestenFall{"HoldOnAnEmptyCellLaysNothing", "", false, "d3 h u", "000000000000", 0},
                    GestenFall{"DragLaysInEveryCellEntered", "", false, "d0 m1 m2 u", "111000000000", 0},
                    GestenFall{"DragBackTakesTheFirstAgain", "", false, "d0 m1 m0 u", "010000000000", 0},
                    GestenFall{"DragTakesStonesAway", "111", false, "d0 m1 m2 u", "000000000000", 0},
                    GestenFall{"DragIntoAGapStillActsOnTheFirst", "", false, "d0 m- m1 u", "110000000000", 0},
                    GestenFall{"DragIntoFieldOne", "", false, "d9 m110 u", "000000000100", 1},
                    GestenFall{"NoHoldAfterADrag", "", false, "d0 m1 h u", "110000000000", 0},
                    GestenFall{"HoldThenDragMarks", "1111", false, "d0 h m1 m2 u", "222100000000", 0},
                    GestenFall{"HoldThenDragBackUnmarks", "111", false, "d0 h m1 m0 u", "121000000000", 0},
                    GestenFall{"CancelledTouchDoesNothing", "", false, "d3 c u", "000000000000", 0},
                    GestenFall{"TapAfterACancel", "", false, "d3 c d4 u", "000010000000", 0},
                    GestenFall{"UpWithoutDownDoesNothing", "", false, "u h m3", "000000000000", 0},
                    GestenFall{"DownOutsideTheCellsDoesNothing", "", false, "d-1 m3 h u", "000000000000", 0},
                    // A second finger before the first has done anything is a pinch or a pan: the
                    // browser's, and the frame's touch ends with no effect.
                    GestenFall{"SecondFingerDuringATapIsAPinch", "", false, "d3 D4 M5 m2 U u", "000000000000", 0},
                    GestenFall{"PinchThenHoldMarksNothing", "0001", false, "d3 D4 h m2 u U", "000100000000", 0},
                    GestenFall{"PinchOnAGapToo", "", false, "d3 D-1 m4 u U", "000000000000", 0},
                    GestenFall{"PinchFromAGap", "", false, "d-1 D3 M4 M5 U u", "000000000000", 0},
                    GestenFall{"TapAfterAPinch", "", false, "d3 D4 u U d7 u", "000000010000", 0},
                    // Once the first finger acts, it alone counts, whatever the second does meanwhile.
                    GestenFall{"SecondFingerDuringAHold", "0001", false, "d3 h D5 M6 U", "000200000000", 0},
                    GestenFall{"SecondFingerLiftingEndsNoDrag", "", false, "d0 m1 D5 U m2 u", "111000000000", 0},
                    GestenFall{"SecondFingerCancelledLeavesTheFirst", "", false, "d0 m1 D5 C m2 u", "111000000000", 0},
                    GestenFall{"SecondFingerAfterTheFirstLiftedIsANewTouch", "", false, "d3 u D4 U", "000110000000", 0},
                    // While an unbundle waits for stones in field 0, only laying there is allowed.
                    GestenFall{"WaitingTapLaysInTheTarget", "", true, "d3 u", "000100000000", 0},
                    GestenFall{"WaitingHoldMarksNothing", "0001", true, "d3 h u", "000100000000", 0},
                    GestenFall{"WaitingDragLaysInTheTarget", "", true, "d0 m1 u", "110000000000", 0},
                    GestenFall{"WaitingDragTakesNothing", "11", true, "d0 m1 u", "110000000000", 0},
                    GestenFall{"WaitingTapElsewhereIsRefused", "", true, "d205 u", "000000000000", 2}));

// A hold time is counted only for a finger that came down on a cell and stayed there.
TEST(BeruehrungZeit, HoldCountsOnlyWhileTheFingerStays)
{
    Rahmen r;
    Beruehrung b(r);
    EXPECT_FALSE(b.runter(1, -1, true));
    EXPECT_FALSE(b.haltenMoeglich());
    b.hoch(1);
    EXPECT_TRUE(b.runter(1, 7, true));
    EXPECT_TRUE(b.haltenMoeglich());
    b.bewegt(1, 8);
    EXPECT_FALSE(b.haltenMoeglich());
    b.hoch(1);
    EXPECT_FALSE(b.aktiv());
}

// A bundle from the first mark to the completing stone, by finger alone.
TEST(BeruehrungBuendel, BundleByTouchAlone)
{
    Rahmen r;
    Beruehrung b(r);
    spiele(b, "d0 m1 m2 m3 m4 m5 m6 m7 m8 m9 u");
    spiele(b, "d0 h m1 m2 m3 m4 m5 m6 m7 m8 m9 u");
    ASSERT_EQ(r.FeldInhalt(0).substr(0, 10), std::string(10, Rahmen::kMarkiert));
    r.Bndln_Click(0);
    ASSERT_TRUE(r.BndlnAktiv());
    spiele(b, "d150 u");
    EXPECT_FALSE(r.BndlnAktiv());
    EXPECT_EQ(r.FeldAnzahl(0), 0);
    EXPECT_EQ(r.FeldAnzahl(1), 1);
}

}  // namespace
