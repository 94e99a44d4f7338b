// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstddef>
#include <string>

#include <QFont>
#include <QWidget>

#include "Beruehrung.h"
#include "Masse.h"
#include "Rahmen.h"

class Anordnung;
class QTimer;
class QTouchEvent;
class SteinZelle;

// The board under the frame: the 400 cells, and every mouse press, pointer move and finger on them
// turned into the frame's cell handlers. It spans the whole window beneath the other controls, so a
// press anywhere outside a control still belongs to it and a sweep may start there.
class Brett : public QWidget {
    Q_OBJECT
public:
    Brett(Rahmen& rahmen, Anordnung& anordnung, QWidget* parent);

    // Redraws the cells whose position changed since they were last shown.
    void zeigen();
    // The cells' borders and their "X" at the window's factor.
    void skalieren(const Skalierung& s);

signals:
    // A cell event was handled: the window brings its other controls in line.
    void gehandelt();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;

private:
    static constexpr std::size_t kZellen = std::size_t{Rahmen::kFelder} * Rahmen::kSteine;

    void ShowFeld(int feld);
    // Every press on a cell, whatever device or tool it comes from.
    void gedrueckt(int index, Knopf knopf, Umschalt shift);
    void beruehrt(QTouchEvent* touch);
    // The cell under a point of the board, or -1. Where neighbours overlap, the later cell lies on top.
    int steinBei(QPoint pos) const;

    Rahmen& rahmen_;
    Beruehrung beruehrung_{rahmen_};
    QTimer* halten_ = nullptr;
    int finger_ = -1;
    const QFont zellenSchrift_ = fetteSchrift("Arial", 10);
    std::array<SteinZelle*, kZellen> stein_{};
    // What each field last showed, so that only changed cells are touched.
    std::array<std::string, Rahmen::kFelder> gezeigtInhalt_;
    std::array<std::string, Rahmen::kFelder> gezeigtFarben_;
};
