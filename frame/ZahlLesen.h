// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>

// Reads a number from the text of an entry box the way the dialog expects it:
// blanks, tabs and line feeds are skipped wherever they stand; then the longest
// leading number is read: an optional sign, digits with at most one full stop,
// and an optional exponent (E or D, optional sign, digits); "&H" and "&O" read
// a hexadecimal or octal whole number. Anything else reads as 0. The decimal
// point is always the full stop. Numbers too large for a double read as an
// infinity of their sign, too small ones as 0.
double ZahlLesen(std::string_view text);
