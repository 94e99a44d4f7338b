// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include <QFont>
#include <QWidget>

#include "Beruehrung.h"
#include "GehalteneTasten.h"
#include "Masse.h"
#include "Rahmen.h"
#include "Schrift.h"
#include "Skalierung.h"
#include "Tastatur.h"

class Anordnung;
class QTimer;
class QTouchEvent;
class SteinZelle;

// The board under the frame: the 400 cells, and every mouse press, pointer move, finger and key on them
// turned into the frame's cell handlers. It spans the whole window beneath the other controls, so a
// press anywhere outside a control still belongs to it and a sweep may start there. For the keyboard
// the cells are one stop in the Tab order, with a focus cell that the arrows move.
class Brett : public QWidget {
    Q_OBJECT
public:
    Brett(Rahmen& rahmen, Anordnung& anordnung, QWidget* parent);

    // What a screen reader hears of the board and its cells, in the language spoken now.
    void worteZeigen();
    // Redraws the given cells, those whose look changed, and the focus frame.
    void zeigen(const std::vector<int>& zellen);
    // The cells' borders and their "X" at the window's factor.
    void skalieren(const Skalierung& s);
    // The cell that shows the keyboard's focus frame, or -1 when none does.
    int gezeigterFokus() const { return gezeigterFokus_; }

signals:
    // A cell event was handled: the window brings its other controls in line.
    void gehandelt();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool event(QEvent* event) override;

private:
    static constexpr std::size_t kZellen = std::size_t{Rahmen::kFelder} * Rahmen::kSteine;

    // Moves the focus frame to the focus cell, or takes it away, and tells screen readers.
    void fokusZeigen();
    // Every press on a cell, whatever device or tool it comes from.
    void gedrueckt(int index, Knopf knopf, Umschalt shift);
    void beruehrt(QTouchEvent* touch);
    // The cell under a point of the board, or -1. Where neighbours overlap, the later cell lies on top.
    int steinBei(QPoint pos) const;

    Rahmen& rahmen_;
    Beruehrung beruehrung_{rahmen_};
    Tastatur tastatur_{rahmen_};
    GehalteneTasten gehalten_;
    // The focus frame shows once a key has moved the focus, and hides again at a mouse press, as a
    // browser's :focus-visible does: a child who clicks sees no frame.
    bool fokusSichtbar_ = false;
    int gezeigterFokus_ = -1;
    QTimer* halten_ = nullptr;
    const QFont zellenSchrift_ = fetteSchrift("Arial", 10);
    std::array<SteinZelle*, kZellen> stein_{};
};
