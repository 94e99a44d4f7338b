// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Kontrast.h"

#include <algorithm>
#include <cmath>

#include "Rahmen.h"

namespace {

// Relative luminance of an sRGB colour.
double leuchtdichte(Kontrast::Rgb c)
{
    const auto kanal = [](int wert) {
        const double v = wert / 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * kanal(c.r) + 0.7152 * kanal(c.g) + 0.0722 * kanal(c.b);
}

}  // namespace

Kontrast::Rgb Kontrast::aus(std::uint32_t bbggrr)
{
    return {int(bbggrr & 0xFFU), int((bbggrr >> 8) & 0xFFU), int((bbggrr >> 16) & 0xFFU)};
}

double Kontrast::verhaeltnis(Rgb a, Rgb b)
{
    const double la = leuchtdichte(a);
    const double lb = leuchtdichte(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Kontrast::Rgb Kontrast::marke(Rgb text, Rgb fenster, Rgb stein)
{
    // The "X" keeps the window-text colour wherever it stands out from the stone at least as well as
    // the default pairing, black on blue, does; elsewhere the window's own colour, if that stands out more.
    static const double genug = verhaeltnis(aus(Rahmen::kSchwarz), aus(Rahmen::Farbe2));
    if (verhaeltnis(text, stein) >= genug)
        return text;
    return verhaeltnis(fenster, stein) > verhaeltnis(text, stein) ? fenster : text;
}
