// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPushButton>

// A bundle or unbundle button: it shows the caption the model gives it, which blinks while a move
// waits. Qt tells screen readers of every change of a button's text, so the blink changes only what
// is painted, and the button's text, its name, stays the arrow.
class BlinkKnopf : public QPushButton {
    Q_OBJECT
public:
    BlinkKnopf(const QString& pfeil, QWidget* parent);

    void setBeschriftung(const QString& beschriftung);
    const QString& beschriftung() const { return beschriftung_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString beschriftung_;
};
