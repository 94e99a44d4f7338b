// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Eingabe.h"

class Rahmen;

// The keyboard on the cells, turned into the frame's own mouse handlers. The four fields form one grid
// of 10 rows by 40 columns, field 3 on the left; a focus cell moves over it:
// - an arrow moves the focus cell by one, and lays nothing;
// - with Ctrl or Shift held, the arrow moves and then acts on the cell entered as a pointer move with
//   that key held would;
// - Druecken (Space, Enter) is a left press on the focus cell, Markieren (Shift+F10, the menu key) a
//   right press; held, they act once, while a held arrow goes on moving.
// The frame's handlers apply every rule; this only decides which of them a key means.
class Tastatur {
public:
    enum class Taste { Links, Rechts, Hoch, Runter, Druecken, Markieren };

    explicit Tastatur(Rahmen& rahmen)
        : rahmen_(rahmen)
    {
    }

    // The keyboard enters the cells: at the cell last focused, or the first time at the top-left cell
    // of the current field. Returns the focus cell.
    int betreten();
    // A key on the focus cell, with the modifiers held; `wiederholt` for the repeats of a held key.
    void taste(Taste t, Umschalt shift, bool wiederholt = false);

    // The focus cell, or -1 before the keyboard first entered the cells.
    int fokus() const { return fokus_; }

private:
    // The cell one step from `index` in direction `t`, or `index` itself at the edge of the grid.
    static int nachbar(int index, Taste t);

    Rahmen& rahmen_;
    int fokus_ = -1;
};
