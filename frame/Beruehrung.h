// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class Rahmen;

// One finger on the cells, turned into the frame's own mouse handlers:
// - a tap (down and up in one cell before the hold time) is a left press;
// - a hold (the finger still in its cell for the hold time) is a right press, at once;
// - moving into another cell before the hold is a Ctrl sweep: the first cell acts as a press,
//   then every cell entered acts as a Ctrl move;
// - moving on after a hold is a Shift sweep: every cell entered acts as a Shift move.
// A finger that comes down beside another, before the first has acted, makes a pinch or a pan: that
// touch does nothing at all. Once the first finger has acted, it alone counts: the others, while it
// is down, do nothing at all.
// The frame's handlers apply every rule; this only decides which of them a finger means.
class Beruehrung {
public:
    static constexpr int kHaltezeitMs = 500;

    explicit Beruehrung(Rahmen& rahmen)
        : rahmen_(rahmen)
    {
    }

    // Stands for every finger in abbrechen().
    static constexpr int kJederFinger = -1;

    // Finger `finger` (the platform's id for it) came down on a cell, or on no cell (-1), alone on the
    // screen or beside other fingers; true when it is the finger that counts and the hold time is to
    // be counted from now.
    bool runter(int finger, int index, bool allein);
    // The finger is over a cell (index), or over no cell (-1); leaving the first cell, even for a gap, is a sweep.
    void bewegt(int finger, int index);
    // The hold time has passed.
    void gehalten();
    // The finger left the screen.
    void hoch(int finger);
    // The platform took the finger away (for a gesture of its own, say), or every finger: nothing more
    // happens.
    void abbrechen(int finger);

    bool aktiv() const { return zustand_ != Zustand::Frei; }
    // Whether the hold time still counts for the finger now down.
    bool haltenMoeglich() const { return zustand_ == Zustand::Unten; }

private:
    enum class Zustand { Frei, Unten, Ziehen, Gehalten };

    Rahmen& rahmen_;
    Zustand zustand_ = Zustand::Frei;
    int start_ = -1;
    int finger_ = -1;
};
