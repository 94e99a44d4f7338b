// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <algorithm>
#include <cmath>

#include <QFont>
#include <QPoint>
#include <QRect>
#include <QSize>

// How a window larger than its start size draws its controls: all by one factor, centred.
struct Skalierung {
    double s = 1.0;
    double x0 = 0.0;  // offset of the scaled layout in the window
    double y0 = 0.0;

    // The largest factor at which a layout of `start` fits into `fenster`, never below 1.
    static Skalierung fuer(QSize fenster, QSize start)
    {
        const double s =
            std::max(1.0, std::min(double(fenster.width()) / start.width(), double(fenster.height()) / start.height()));
        return {s, (fenster.width() - s * start.width()) / 2, (fenster.height() - s * start.height()) / 2};
    }

    // Width of a border line: one pixel at the start size, and as thick as the factor beyond.
    int linie() const { return std::max(1, int(std::lround(s))); }

    // A control's place at the start size, scaled. Left and top edges are rounded to the nearest
    // pixel, and a control reaches a border line's width past its last scaled pixel: so two cells
    // that overlapped by one pixel share one border line of the scaled width, with no gap.
    QRect rect(const QRect& start) const
    {
        const auto x = [this](double v) { return int(std::lround(x0 + s * v)); };
        const auto y = [this](double v) { return int(std::lround(y0 + s * v)); };
        return {QPoint(x(start.left()), y(start.top())),
                QPoint(x(start.right()) + linie() - 1, y(start.bottom()) + linie() - 1)};
    }

    QFont schrift(const QFont& start) const
    {
        QFont f = start;
        f.setPointSizeF(start.pointSizeF() * s);
        return f;
    }

    bool operator==(const Skalierung&) const = default;
};
