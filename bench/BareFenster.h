// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

#include "Anordnung.h"
#include "Masse.h"

class QLabel;

// The floor for the measurements: a window with the same number of plain labels and buttons as
// the main window, at the same places and with the same captions, and nothing behind them.
class BareFenster : public QWidget {
public:
    BareFenster();

    QLabel* ersteZelle() const { return ersteZelle_; }

protected:
    // Places every control at the window's factor, centred, and nothing more.
    void resizeEvent(QResizeEvent* event) override;

private:
    Anordnung anordnung_{groesse(Ort::fenster)};
    QLabel* ersteZelle_ = nullptr;
};
