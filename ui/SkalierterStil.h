// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QProxyStyle>

// The application's style with its radio-button indicators enlarged by a factor, for the change
// dialog in a scaled window: the style draws them at a fixed size otherwise.
class SkalierterStil : public QProxyStyle {
    Q_OBJECT
public:
    SkalierterStil(double s, QObject* parent);

    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;

private:
    double s_;
};
