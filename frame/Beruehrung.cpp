// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Beruehrung.h"

#include "Rahmen.h"

bool Beruehrung::runter(int finger, int index, bool allein)
{
    // A finger that comes down beside another makes a pinch or a pan, which is the platform's (a
    // browser zooms): a touch whose finger has not acted yet ends with no effect, and the new finger
    // does not count.
    if (!allein) {
        if (zustand_ == Zustand::Unten)
            abbrechen(kJederFinger);
        return false;
    }
    // Only the first finger counts.
    if (zustand_ != Zustand::Frei || index < 0)
        return false;
    zustand_ = Zustand::Unten;
    start_ = index;
    finger_ = finger;
    return true;
}

void Beruehrung::bewegt(int finger, int index)
{
    if (zustand_ == Zustand::Frei || finger != finger_)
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

void Beruehrung::hoch(int finger)
{
    if (zustand_ == Zustand::Frei || finger != finger_)
        return;
    if (zustand_ == Zustand::Unten)
        rahmen_.Stein_MouseDown(start_, Knopf::Links, Umschalt::Keine);
    abbrechen(finger);
}

void Beruehrung::abbrechen(int finger)
{
    if (finger != kJederFinger && finger != finger_)
        return;
    zustand_ = Zustand::Frei;
    start_ = -1;
    finger_ = -1;
}
