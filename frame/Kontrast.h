// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

// How well two colours stand apart, measured as WCAG does, and which colour the "X" of a marked
// stone takes under the desktop's colour scheme.
class Kontrast {
public:
    struct Rgb {
        int r = 0;
        int g = 0;
        int b = 0;
        bool operator==(const Rgb&) const = default;
    };

    // A colour given as 0x00BBGGRR.
    static Rgb aus(std::uint32_t bbggrr);
    // The contrast ratio of two colours, from 1 (alike) to 21 (black and white).
    static double verhaeltnis(Rgb a, Rgb b);
    // The colour of the "X" on a stone of colour `stein`, given the window's text and own colours.
    static Rgb marke(Rgb text, Rgb fenster, Rgb stein);
};
