// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "Rahmen.h"
#include "RahmenHilfen.h"

namespace {

struct Fall {
    const char* name;
    std::function<void(Rahmen&)> vorher;  // what the face has already been shown
    std::function<void(Rahmen&)> ereignis;
    Aenderungen erwartet;
};

void links(Rahmen& r, int index)
{
    r.Stein_MouseDown(index, Knopf::Links, Umschalt::Keine);
}
void keinEreignis(Rahmen& /*r*/)
{
}

// Field 1 with three stones, the middle one marked, and its unbundle begun.
void entbuendeln(Rahmen& r)
{
    lege(r, 1, inhalt({1, 2, 3}, {2}));
    r.EntBndln_Click(1);
}

}  // namespace

// Records print their parts when a row fails.
void PrintTo(const Aenderungen& a, std::ostream* os)
{
    *os << "cells";
    for (const int i : a.zellen)
        *os << ' ' << i;
    *os << ", counts";
    for (const int f : a.felder)
        *os << ' ' << f;
    *os << ", buttons " << a.knoepfe << ", state " << a.zustand << ", to say " << a.ansagen;
}

namespace {

class AenderungenTest : public testing::TestWithParam<Fall> {};

TEST_P(AenderungenTest, TheRecordNamesWhatChangedAndNothingElse)
{
    const Fall& fall = GetParam();
    Rahmen r;
    fall.vorher(r);
    r.AenderungenAbholen();
    r.AnsagenAbholen();
    fall.ereignis(r);
    EXPECT_EQ(r.AenderungenAbholen(), fall.erwartet);
    // Handed over once: nothing is named twice, and what is to be said is said once.
    r.AnsagenAbholen();
    EXPECT_TRUE(r.AenderungenAbholen().leer());
}

// The ten marks of field 0 that a bundle into field 1 takes, and its stone there. Begun and
// completed in one event, the move leaves the buttons as they were.
Aenderungen buendelVollendet()
{
    Aenderungen a{{}, {0, 1}, false, true, true};
    for (int p = 1; p <= 10; ++p)
        a.zellen.push_back(stein(0, p));
    a.zellen.push_back(stein(1, 1));
    return a;
}

const Fall faelle[] = {
    {"NothingHappened", keinEreignis, keinEreignis, {}},
    {"AStoneLaid", keinEreignis, [](Rahmen& r) { links(r, stein(2, 5)); }, {{stein(2, 5)}, {2}, false, true}},
    {"AStoneMarkedKeepsItsCount",
     [](Rahmen& r) { links(r, 7); },
     [](Rahmen& r) { r.Stein_MouseDown(7, Knopf::Rechts, Umschalt::Keine); },
     {{7}, {}, false, true}},
    {"APointerMoveWithoutAKeyChangesNothing",
     [](Rahmen& r) { links(r, 7); },
     [](Rahmen& r) { r.Stein_MouseMove(8, Umschalt::Keine); },
     {}},
    {"ACtrlSweepLaysOneStoneAMove",
     keinEreignis,
     [](Rahmen& r) { r.Stein_MouseMove(12, Umschalt::Ctrl); },
     {{12}, {0}, false, true}},
    {"AnUnbundleBegunIsSaid",
     [](Rahmen& r) { lege(r, 1, inhalt({}, {1})); },
     [](Rahmen& r) { r.EntBndln_Click(1); },
     {{}, {}, true, true, true}},
    {"TheOtherColourChosen", keinEreignis, [](Rahmen& r) { r.AktivFarbe_Click(1); }, {{}, {}, true, true}},
    {"ABlinkChangesOnlyTheButton", entbuendeln, [](Rahmen& r) { r.Timer1_Timer(); }, {{}, {}, true, false}},
    {"AStoneLaidTowardsAMoveChangesWhatTheButtonSays",
     entbuendeln,
     [](Rahmen& r) { links(r, stein(0, 1)); },
     {{stein(0, 1)}, {0}, true, true}},
    {"ACompletedBundle",
     [](Rahmen& r) {
         lege(r, 0, inhalt({}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
     },
     [](Rahmen& r) {
         r.Bndln_Click(0);
         links(r, stein(1, 1));
     },
     buendelVollendet()},
    {"ARestoredStateNamesTheCellsItChanged",
     [](Rahmen& r) { links(r, 0); },
     [](Rahmen& r) {
         Rahmen anders;
         links(anders, 0);
         links(anders, stein(3, 100));
         ASSERT_TRUE(r.ZustandLesen(anders.ZustandText()));
     },
     {{stein(3, 100)}, {3}, false, true}},
    {"ARefusedStateChangesNothing",
     [](Rahmen& r) { links(r, 0); },
     [](Rahmen& r) {
         // Well formed in every part, so read to the end before it is refused: a count no input reaches.
         Rahmen anders;
         links(anders, stein(3, 100));
         std::string text = anders.ZustandText();
         const std::string zahlen = "|0,0,0,1|";
         text.replace(text.find(zahlen), zahlen.size(), "|0,0,0,32767|");
         ASSERT_FALSE(r.ZustandLesen(text));
     },
     {}},
    {"AClickThatChangesNothingShownIsStillKept",
     [](Rahmen& r) { links(r, 4); },
     [](Rahmen& r) { r.Stein_MouseDown(stein(1, 1), Knopf::Mitte, Umschalt::Keine); },
     {{}, {}, false, true}},
};

INSTANTIATE_TEST_SUITE_P(Aenderungen, AenderungenTest, testing::ValuesIn(faelle),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Aenderungen, AFaceThatHasShownNothingIsToldEverything)
{
    Rahmen r;
    const Aenderungen a = r.AenderungenAbholen();
    EXPECT_EQ(a.zellen.size(), std::size_t{Rahmen::kFelder} * Rahmen::kSteine);
    EXPECT_EQ(a.felder, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_TRUE(a.knoepfe);
    EXPECT_TRUE(a.zustand);
}

}  // namespace
