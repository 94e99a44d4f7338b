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
class QToolBar;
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
    // Speaks language `index` of Sprachen from now on, as chosen in the bar or by a link, and
    // redraws every word at once; the share panel's link names it from then on.
    void spracheNehmen(int index);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Brings the bar and the share panel in line with the model; `eingabe` after an input.
    void nachEreignis(bool eingabe);
    // The refused link's notice, its words in the language spoken now.
    void keinBrett(std::string (*text)());
    // Every word of the window's own bar again, in the language spoken now.
    void worteZeigen();
    // The share panel's link and QR code for the board as it is now.
    void teilenZeigen();

    Seitenadresse seite_;
    Steinrahmen* rahmen_;
    QToolBar* leiste_ = nullptr;
    QPushButton* teilenKnopf_ = nullptr;
    QPushButton* neuKnopf_ = nullptr;
    QPushButton* hilfeKnopf_ = nullptr;
    QPushButton* sprache_ = nullptr;
    QLabel* keinBrett_;
    std::string (*keinBrettText_)() = nullptr;
    QLabel* geleert_;
    QPushButton* zurueck_;
    TeilenFenster* teilen_;
    HilfeFenster* hilfe_;
    bool weiterGegeben_ = false;  // a key of the bar on its way to the frame
    std::string gewaehlt_;        // the language chosen in the bar or by a link; "" for the desktop's
};
