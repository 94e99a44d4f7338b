// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "Nebenfenster.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QrBild;

// The share panel: the board's link as a QR code to scan and as text to copy. Where no page address
// is known, the board's code to copy, and where a school sets the address.
class TeilenFenster : public Nebenfenster {
    Q_OBJECT
public:
    // `ohneSeite` is what the panel says where no address is known.
    TeilenFenster(const std::string& ohneSeite, QWidget* parent);

    // Shows `link`, or `code` where the link is "", with a QR code of at least `qrSeite` pixels.
    void zeigen(const std::string& link, const std::string& code, int qrSeite);
    // Every word again, in the language spoken now, once the panel next shows a board.
    void worteZeigen(const std::string& ohneSeite);

private:
    void kopieren();

    std::string text_;
    bool istLink_ = false;
    QLabel* erklaerung_;
    QrBild* qr_;
    QLabel* beschriftung_;
    QLineEdit* linkText_;
    QLabel* ohneSeite_;
    QPushButton* kopieren_;
    QLabel* kopiert_;
};
