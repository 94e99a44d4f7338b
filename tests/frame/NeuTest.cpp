// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <string>

#include "Rahmen.h"
#include "RahmenHilfen.h"

namespace {

// A bundle from field 0 under way, with the count dialog open on its target, field 1.
Rahmen buendelnMitDialog()
{
    Rahmen r;
    lege(r, 0, inhalt({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    r.AktivFarbe_Click(1);
    r.Bndln_Click(0);
    r.Zahl_Click(1);
    return r;
}

// Neu empties the board, ends the move and closes the dialog; Zurück brings the board back whole.
TEST(Neu, EmptiesTheBoardAndZurueckBringsItBack)
{
    Rahmen r = buendelnMitDialog();
    ASSERT_TRUE(r.BndlnAktiv() && r.Verndr().Aktiv);
    const std::string vorher = r.ZustandText();
    r.AenderungenAbholen();

    r.Neu_Click();
    EXPECT_EQ(r.ZustandText(), Rahmen().ZustandText());
    EXPECT_FALSE(r.Wartet());
    EXPECT_FALSE(r.Timer1Enabled());
    EXPECT_FALSE(r.Verndr().Aktiv);
    EXPECT_TRUE(r.Geleert());
    // The face redraws the emptied cells, and the notice stays through that redraw.
    EXPECT_EQ(r.AenderungenAbholen().zellen.size(), 10U);
    EXPECT_TRUE(r.Geleert());

    r.Zurueck_Click();
    EXPECT_EQ(r.ZustandText(), vorher);
    EXPECT_TRUE(r.BndlnWartet(0));
    EXPECT_FALSE(r.Geleert());
    // The move goes on as before.
    r.Stein_MouseDown(stein(1, 1), Knopf::Links, Umschalt::Keine);
    EXPECT_FALSE(r.Wartet());
    EXPECT_EQ(r.FeldAnzahl(1), 1);
}

// The board before Neu is kept until the board changes, and not past it: Zurück then does nothing,
// even where the board is emptied again.
TEST(Neu, TheBoardBeforeGoesWithTheNextChange)
{
    Rahmen r = buendelnMitDialog();
    r.Neu_Click();
    r.Zahl_Click(2);  // opening the dialog on another field is a change of the field last clicked
    r.AenderungenAbholen();
    EXPECT_FALSE(r.Geleert());

    Rahmen s = buendelnMitDialog();
    s.Neu_Click();
    s.Stein_MouseDown(stein(0, 1), Knopf::Links, Umschalt::Keine);
    s.AenderungenAbholen();
    s.Stein_MouseDown(stein(0, 1), Knopf::Links, Umschalt::Keine);
    s.Form_Load();
    s.AenderungenAbholen();
    EXPECT_FALSE(s.Geleert());
    s.Zurueck_Click();
    EXPECT_EQ(s.ZustandText(), Rahmen().ZustandText());

    // A board taken from a link takes the place of the one kept.
    Rahmen t = buendelnMitDialog();
    t.Neu_Click();
    Rahmen aufgabe;
    aufgabe.Stein_MouseDown(stein(2, 5), Knopf::Links, Umschalt::Keine);
    ASSERT_TRUE(t.CodeLesen(aufgabe.Code()));
    EXPECT_FALSE(t.Geleert());
    t.Zurueck_Click();
    EXPECT_EQ(t.ZustandText(), aufgabe.ZustandText());
}

// On a board that is empty already Neu keeps nothing: there is nothing to bring back.
TEST(Neu, OnAnEmptyBoardKeepsNothing)
{
    Rahmen r;
    r.Neu_Click();
    EXPECT_FALSE(r.Geleert());
}

}  // namespace
