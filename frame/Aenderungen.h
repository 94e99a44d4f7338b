// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <vector>

// What changed in the frame since a face last asked: the cells whose look changed, the fields whose
// count changed, whether the buttons changed (the colour selectors, the bundle buttons' captions and
// what they say of a move under way), and whether the state text changed at all, even where nothing
// shows it (the cell last clicked, an empty cell's colour); and whether there is something to tell a
// screen reader. A face redraws exactly this.
struct Aenderungen {
    std::vector<int> zellen;  // cell indices, ascending
    std::vector<int> felder;  // fields whose count changed, ascending
    bool knoepfe = false;
    bool zustand = false;
    bool ansagen = false;

    bool leer() const { return zellen.empty() && felder.empty() && !knoepfe && !zustand && !ansagen; }
    bool operator==(const Aenderungen&) const = default;
};
