// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QPainter>
#include <QRect>

// The keyboard's focus frame: a ring `linie` wide, one line inside a border of that width, so that
// the control's own colour shows on both sides of it and its text or "X" stands clear inside.
inline void fokusrahmen(QPainter& p, const QRect& aussen, int linie, const QColor& farbe)
{
    const QRect ring = aussen.adjusted(2 * linie, 2 * linie, -2 * linie, -2 * linie);
    p.fillRect(ring.left(), ring.top(), ring.width(), linie, farbe);
    p.fillRect(ring.left(), ring.bottom() - linie + 1, ring.width(), linie, farbe);
    p.fillRect(ring.left(), ring.top(), linie, ring.height(), farbe);
    p.fillRect(ring.right() - linie + 1, ring.top(), linie, ring.height(), farbe);
}
