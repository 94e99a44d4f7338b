// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Beruehrung.h"

#include "Rahmen.h"

bool Beruehrung::runter(int index)
{
    if (index < 0)
        return false;
    zustand_ = Zustand::Unten;
    start_ = index;
    return true;
}

void Beruehrung::bewegt(int index)
{
    if (zustand_ == Zustand::Frei)
        return;
    if (zustand_ == Zustand::Unten) {
        if (index == start_)
            return;
        // Leaving the first cell before the hold starts a Ctrl sweep there, as a press with Ctrl would.
        zustand_ = Zustand::Ziehen;
        rahmen_.Stein_MouseDown(start_, Knopf::Links, Umschalt::Ctrl);
    }
    if (index >= 0)
        rahmen_.Stein_MouseMove(index, zustand_ == Zustand::Gehalten ? Umschalt::Shift : Umschalt::Ctrl);
}

void Beruehrung::gehalten()
{
    if (zustand_ != Zustand::Unten)
        return;
    zustand_ = Zustand::Gehalten;
    rahmen_.Stein_MouseDown(start_, Knopf::Rechts, Umschalt::Keine);
}

void Beruehrung::hoch()
{
    if (zustand_ == Zustand::Unten)
        rahmen_.Stein_MouseDown(start_, Knopf::Links, Umschalt::Keine);
    abbrechen();
}

void Beruehrung::abbrechen()
{
    zustand_ = Zustand::Frei;
    start_ = -1;
}
