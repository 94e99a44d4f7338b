// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SkalierterStil.h"

#include <cmath>

// Passes each metric query to the base style and scales the answer just for the two
// radio-indicator sizes.
SkalierterStil::SkalierterStil(double s, QObject* parent)
    : s_(s)
{
    // The base constructor takes no parent, so ownership is handed over here.
    setParent(parent);
}

int SkalierterStil::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    const int m = QProxyStyle::pixelMetric(metric, option, widget);
    switch (metric) {
    case PM_ExclusiveIndicatorWidth:
    // Rounded to the nearest pixel: 13 at factor 1.5 is 19.5, giving 20.
    case PM_ExclusiveIndicatorHeight: return int(std::lround(m * s_));
    default: return m;
    }
}
