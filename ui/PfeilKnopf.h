// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QToolButton>

// One arrow of a spin button. The style draws its arrow at a fixed size, so in a scaled window the
// arrow is drawn at the start size and enlarged by the window's factor, like everything else.
class PfeilKnopf : public QToolButton {
    Q_OBJECT
public:
    PfeilKnopf(Qt::ArrowType richtung, QWidget* parent);

    void setFaktor(double s);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double faktor_ = 1.0;
};
