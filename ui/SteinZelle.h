// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QWidget>

#include "Rahmen.h"

// One stone cell: a bordered square in its stone's colour, with an "X" when
// the stone is marked. It paints itself; the board tells it when its look changes.
// The mouse goes through it to the board, which knows which cell lies where.
class SteinZelle : public QWidget {
    Q_OBJECT
public:
    SteinZelle(int index, QWidget* parent);

    int index() const { return index_; }
    QColor hintergrund() const { return hintergrund_; }
    bool markiert() const { return belegung_.markiert; }
    // Shows what lies in the cell, drawn in `hintergrund`.
    void zeige(const QColor& hintergrund, Belegung belegung);
    // Width of the border line, in pixels: the window's scale.
    void setLinie(int linie);
    // The keyboard's focus frame, drawn inside the border.
    void setFokus(bool fokus);
    bool fokussiert() const { return fokus_; }

    // What a screen reader says of the cell: its name and its state, in the language spoken now.
    QString zugaenglicherName() const;
    QString zugaenglicheBeschreibung() const;
    // Tells screen readers that both read differently now: the language changed.
    void worteGeaendert();

    // A press on the cell by other means than the mouse (assistive tools).
    void druecken(Knopf knopf) { emit gedrueckt(index_, knopf); }

signals:
    void gedrueckt(int index, Knopf knopf);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int index_;
    QColor hintergrund_;
    Belegung belegung_;
    int linie_ = 1;
    bool fokus_ = false;
};
