// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLabel>

// A label that reports a left click: pressed and released over it. The count labels use it, and the
// colour selectors, which are one choice of two and say whether they are the chosen one.
class KlickLabel : public QLabel {
    Q_OBJECT
public:
    explicit KlickLabel(QWidget* parent);

    // A selector is one choice among several; a plain clickable label is not.
    bool istAuswahl() const { return auswahl_; }
    void setAuswahl(bool auswahl) { auswahl_ = auswahl; }
    bool gewaehlt() const { return gewaehlt_; }
    void setGewaehlt(bool gewaehlt);

    // A click by other means than the mouse (assistive tools).
    void klicken() { emit geklickt(); }

signals:
    void geklickt();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // Space or Enter presses it, as they press a button.
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool gedrueckt_ = false;
    bool auswahl_ = false;
    bool gewaehlt_ = false;
};
