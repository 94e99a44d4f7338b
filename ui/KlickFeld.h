// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAbstractButton>

// A bordered box with a centred text that works as a button: the count labels, and the colour
// selectors, which are checkable and one choice of two. It draws itself as a plain framed label:
// a border in the window-text colour, the window colour inside, the text in the window-text colour.
class KlickFeld : public QAbstractButton {
    Q_OBJECT
public:
    explicit KlickFeld(QWidget* parent);

    // Width of the border, in pixels: the window's scale.
    void setLinie(int linie);
    int linie() const { return linie_; }

    // A colour selector is one choice of two, and shows whether it is the chosen one; it is not a
    // checkable button, which Qt's Tab would pass over while it is not checked.
    bool istAuswahl() const { return auswahl_; }
    void setAuswahl(bool auswahl) { auswahl_ = auswahl; }
    bool gewaehlt() const { return gewaehlt_; }
    // Tells assistive tools of a change.
    void setGewaehlt(bool gewaehlt);

protected:
    void paintEvent(QPaintEvent* event) override;
    // Space presses it, as on any button; Enter too.
    void keyPressEvent(QKeyEvent* event) override;

private:
    int linie_ = 1;
    bool auswahl_ = false;
    bool gewaehlt_ = false;
};
