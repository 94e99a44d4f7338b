// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <vector>

// One part of the help on how the frame is worked: a heading, and rows of what one does and what
// it does to the frame. The page's help, the window's help and the manual page are all written from
// these rows.
struct HilfeAbschnitt {
    struct Zeile {
        std::string tun;
        std::string wirkung;
    };
    std::string titel;
    std::vector<Zeile> zeilen;
};
