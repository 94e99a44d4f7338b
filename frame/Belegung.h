// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What one cell shows: nothing, or a stone of colour 1 (yellow) or 2 (blue), marked or not. An empty
// position keeps the colour digit of the stone it last held; this never shows it.
struct Belegung {
    int farbe = 0;  // 0 for an empty cell
    bool markiert = false;

    bool leer() const { return farbe == 0; }
    bool operator==(const Belegung&) const = default;
};
