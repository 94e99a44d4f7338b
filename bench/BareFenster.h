#pragma once

#include <QWidget>

class QLabel;

// The floor for the measurements: a window with the same number of plain labels and buttons as
// the main window, at the same places and with the same captions, and nothing behind them.
class BareFenster : public QWidget {
public:
    BareFenster();

    QLabel* ersteZelle() const { return ersteZelle_; }

private:
    QLabel* ersteZelle_ = nullptr;
};
