// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Rahmen.h"
#include "RahmenHilfen.h"
#include "Texte.h"

namespace {

// Leaves a bundle waiting: the ten marked stones of field 0 are enough to start it, and one stone
// laid in field 1 completes it.
void buendelnWartet(Rahmen& r)
{
    lege(r, 0, inhalt({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    r.Bndln_Click(0);
}

// Leaves an unbundle waiting: the one marked stone of field 1 is to become ten stones in field 0.
void entbuendelnWartet(Rahmen& r)
{
    lege(r, 1, inhalt({1}, {1}));
    r.EntBndln_Click(1);
}

// Clicks once on each position from von to bis, both included: 1 to 9 gives nine stones, one short
// of completing an unbundle.
void legeInFeld(Rahmen& r, int feld, int von, int bis)
{
    for (int p = von; p <= bis; ++p)
        r.Stein_MouseDown(stein(feld, p), Knopf::Links, Umschalt::Keine);
}

// Goes the dialog's whole way: open it for the field, fill its entry, confirm. The field counts
// from 0 here but from 1 in the spoken text, so feld 2 is told as "Feld 3".
void dialogOk(Rahmen& r, int feld, const char* anzahl)
{
    r.Zahl_Click(feld);
    r.Verndr().setzeText(0, anzahl);
    r.VerndOK_Click();
}

// What a screen reader is told of one event, after whatever came before it was told already.
struct AnsageFall {
    const char* name;
    std::function<void(Rahmen&)> vorher;
    std::function<void(Rahmen&)> ereignis;
    // The whole text expected, compared exactly; empty where the event must stay silent.
    const char* gesagt;
};

class AnsageTest : public testing::TestWithParam<AnsageFall> {};

TEST_P(AnsageTest, EachEventIsToldOnceInWords)
{
    const auto& fall = GetParam();
    Rahmen r;
    fall.vorher(r);
    // Fetching hands the announcements over, so what the preparation caused is dropped here and
    // only the event's own words are compared below.
    r.AnsagenAbholen();
    fall.ereignis(r);
    EXPECT_EQ(Texte::ansagen(r.AnsagenAbholen()), fall.gesagt);
    EXPECT_EQ(Texte::ansagen(r.AnsagenAbholen()), "") << "told twice";
}

auto nichts = [](Rahmen&) {};

INSTANTIATE_TEST_SUITE_P(
    Faelle, AnsageTest,
    testing::Values(
        AnsageFall{"BundleStarts",
                   [](Rahmen& r) {
                       // Only the stones are laid here. With buendelnWartet the start would
                       // already be told and dropped before the event.
                       lege(r, 0, inhalt({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
                   },
                   [](Rahmen& r) { r.Bndln_Click(0); }, "Bündeln von Feld 1 nach Feld 2: lege einen Stein in Feld 2"},
        AnsageFall{"UnbundleStarts", [](Rahmen& r) { lege(r, 1, inhalt({1}, {1})); },
                   [](Rahmen& r) { r.EntBndln_Click(1); },
                   "Entbündeln von Feld 2 nach Feld 1: lege zehn Steine in Feld 1"},
        AnsageFall{"RefusedStartSaysNothing",
                   [](Rahmen& r) {
                       // Two marks are fewer than the ten a bundle takes, so the click starts no
                       // move.
                       lege(r, 0, inhalt({1, 2}, {1, 2}));
                   },
                   [](Rahmen& r) { r.Bndln_Click(0); }, ""},
        AnsageFall{"BlinkingSaysNothing", buendelnWartet,
                   [](Rahmen& r) {
                       for (int i = 0; i < 6; ++i)
                           r.Timer1_Timer();
                   },
                   ""},
        AnsageFall{"LayingTowardsTheGoalSaysNothing", entbuendelnWartet, [](Rahmen& r) { legeInFeld(r, 0, 1, 9); }, ""},
        AnsageFall{"BundleCompletes", buendelnWartet, [](Rahmen& r) { legeInFeld(r, 1, 5, 5); },
                   "Gebündelt: Feld 2 hat jetzt 1 Stein"},
        AnsageFall{"UnbundleCompletes",
                   [](Rahmen& r) {
                       // Nine of the ten stones are laid beforehand, which leaves the completing
                       // tenth as the only event.
                       entbuendelnWartet(r);
                       legeInFeld(r, 0, 1, 9);
                   },
                   [](Rahmen& r) { legeInFeld(r, 0, 10, 10); }, "Entbündelt: Feld 1 hat jetzt 10 Steine"},
        AnsageFall{"DialogSets", nichts, [](Rahmen& r) { dialogOk(r, 2, "7"); }, "Feld 3 hat jetzt 7 Steine"},
        AnsageFall{"DialogCompletesTheMove", buendelnWartet, [](Rahmen& r) { dialogOk(r, 1, "1"); },
                   "Feld 2 hat jetzt 1 Stein. Gebündelt: Feld 2 hat jetzt 1 Stein"},
        AnsageFall{"DialogRefusedWhileWaiting", buendelnWartet, [](Rahmen& r) { dialogOk(r, 1, "5"); },
                   "Feld 2 bleibt unverändert, solange Bündeln oder Entbündeln wartet"},
        AnsageFall{"ClosingTheDialogSaysNothing", nichts,
                   [](Rahmen& r) {
                       // The dialog is opened and closed without VerndOK_Click, so no new count is
                       // confirmed.
                       r.Zahl_Click(0);
                       r.Vernd_Schliessen();
                   },
                   ""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
