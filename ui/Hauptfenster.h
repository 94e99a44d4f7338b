// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include <QMainWindow>

#include "Seitenadresse.h"

class HilfeFenster;
class QLabel;
class QPushButton;
class Steinrahmen;
class TeilenFenster;

// The program's window: the bar above, with its buttons and notices, and the frame below it at the
// frame's own geometry and scale. The share and the help panel open beside it.
class Hauptfenster : public QMainWindow {
    Q_OBJECT
public:
    explicit Hauptfenster(QWidget* parent = nullptr);

    Steinrahmen* steinrahmen() const { return rahmen_; }
    // Takes the board from a link or a code given at the start; says so beside the frame, and
    // false, where it holds none the frame can show.
    bool brettNehmen(const QString& eingabe);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Brings the bar and the share panel in line with the model; `eingabe` after an input.
    void nachEreignis(bool eingabe);
    void keinBrett(const std::string& text);
    // The share panel's link and QR code for the board as it is now.
    void teilenZeigen();

    Seitenadresse seite_;
    Steinrahmen* rahmen_;
    QLabel* keinBrett_;
    QLabel* geleert_;
    QPushButton* zurueck_;
    TeilenFenster* teilen_;
    HilfeFenster* hilfe_;
    bool weiterGegeben_ = false;  // a key of the bar on its way to the frame
};
