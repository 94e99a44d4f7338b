// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRect>
#include <QSize>

#include "Ort.h"

// The one place where the windows turn twips into pixels, by the table's own rule; Qt scales from there.
constexpr int px(int twips)
{
    return Ort::pixel(twips);
}

// A control's place from the table, in pixels at the start size.
inline QRect px(const Twips& t)
{
    return {px(t.links), px(t.oben), px(t.breite), px(t.hoehe)};
}
inline QSize groesse(const Twips& t)
{
    return px(t).size();
}
