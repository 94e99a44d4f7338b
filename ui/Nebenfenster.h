// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

class QPushButton;

// A window beside the main window that is not modal, its words as large as the bar's: the frame
// stays in use while it is open. Escape or its close button closes it, and the focus goes back to
// the main window's control that had it.
class Nebenfenster : public QWidget {
    Q_OBJECT
public:
    explicit Nebenfenster(QWidget* parent);

    // Shows the window in front, or brings it there where it is open.
    void oeffnen();

protected:
    // The close button, named `name`, and its word in the language spoken now.
    QPushButton* schliessKnopf(const QString& name);
    void schliessenBeschriften();
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void besteStelle();

    bool platziert_ = false;
    QPushButton* schliessen_ = nullptr;
};
