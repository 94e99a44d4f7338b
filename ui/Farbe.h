// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

#include <QColor>
#include <QPalette>

#include "Kontrast.h"

// A colour of the frame (0x00BBGGRR, or 0x800000nn for system colour nn) in the desktop's palette.
inline QColor farbe(std::uint32_t wert, const QPalette& palette)
{
    if ((wert & 0x80000000U) != 0) {
        switch (wert & 0xFFU) {
        case 0x08: return palette.color(QPalette::WindowText);
        case 0x09: return palette.color(QPalette::Base);  // title-bar text: a light ground for dark digits
        case 0x0F: return palette.color(QPalette::Button);
        default: return palette.color(QPalette::Window);
        }
    }
    const Kontrast::Rgb c = Kontrast::aus(wert);
    return {c.r, c.g, c.b};
}

// The colour of the "X" on a stone of colour `stein`, for a window whose palette is `fenster`.
inline QColor markenFarbe(const QPalette& fenster, const QColor& stein)
{
    const auto rgb = [](const QColor& c) { return Kontrast::Rgb{c.red(), c.green(), c.blue()}; };
    const Kontrast::Rgb m =
        Kontrast::marke(rgb(fenster.color(QPalette::WindowText)), rgb(fenster.color(QPalette::Window)), rgb(stein));
    return {m.r, m.g, m.b};
}
