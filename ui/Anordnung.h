// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <vector>

#include <QFont>
#include <QRect>
#include <QSize>

#include "Masse.h"
#include "Skalierung.h"

class QWidget;

// The controls of a window at their start-size places, laid out again at one factor, centred,
// whenever the window's size changes that factor. Borders of framed controls grow with it.
class Anordnung {
public:
    explicit Anordnung(QSize start)
        : start_(start)
    {
    }

    // Places `w` at its start-size rectangle, in the coordinates of the window, and keeps the place
    // and the font set on it for scaling.
    void platziere(QWidget* w, const QRect& start);
    // Lays every control out for a window of `groesse`; false when the factor did not change.
    bool anwenden(QSize groesse);

    QSize start() const { return start_; }
    const Skalierung& skalierung() const { return skalierung_; }

private:
    struct Platz {
        QWidget* w = nullptr;
        QRect start;
        std::optional<QFont> schrift;
    };

    QSize start_;
    Skalierung skalierung_;
    std::vector<Platz> plaetze_;
};
