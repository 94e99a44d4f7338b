// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "Rahmen.h"

// Stone index of position 1..100 of a field.
inline int stein(int feld, int pos)
{
    return Rahmen::kSteine * feld + pos - 1;
}

// A state string with stones at the given positions, some of them marked.
inline std::string inhalt(const std::vector<int>& steine, const std::vector<int>& markiert = {})
{
    std::string s(Rahmen::kSteine, Rahmen::kLeer);
    for (int p : steine)
        s[p - 1] = Rahmen::kStein;
    for (int p : markiert)
        s[p - 1] = Rahmen::kMarkiert;
    return s;
}

// Lays an empty field to the given state string with the user's own clicks.
inline void lege(Rahmen& r, int feld, const std::string& muster)
{
    for (int p = 1; p <= Rahmen::kSteine; ++p) {
        const char c = muster[p - 1];
        if (c != Rahmen::kLeer)
            r.Stein_MouseDown(stein(feld, p), Knopf::Links, Umschalt::Keine);
        if (c == Rahmen::kMarkiert)
            r.Stein_MouseDown(stein(feld, p), Knopf::Rechts, Umschalt::Keine);
    }
}

// Three stones in the tens, the middle one marked and then unbundled into the ones, in blue; four
// of the ten new stones laid: a child's board sent back mid-move.
inline Rahmen entbuendelnHalb()
{
    Rahmen r;
    lege(r, 1, inhalt({1, 2, 3}, {2}));
    r.AktivFarbe_Click(1);
    r.EntBndln_Click(1);
    for (int p = 1; p <= 4; ++p)
        r.Stein_MouseDown(stein(0, p), Knopf::Links, Umschalt::Keine);
    return r;
}

namespace {
// Rows of the test tables print as their names.
template <typename Fall>
requires requires(const Fall& f)
{
    f.name;
}
void PrintTo(const Fall& fall, std::ostream* os)
{
    *os << fall.name;
}
}  // namespace
