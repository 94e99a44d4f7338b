// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Nebenfenster.h"

class QScrollArea;

// How the frame is worked, part by part: the model's help, as the page and the manual page show it.
class HilfeFenster : public Nebenfenster {
    Q_OBJECT
public:
    explicit HilfeFenster(QWidget* parent);

    // Every word again, in the language spoken now.
    void worteZeigen();

private:
    QScrollArea* rollen_;
};
