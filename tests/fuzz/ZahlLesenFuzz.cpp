// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Fuzz target for the dialog's number reading: it must never crash, and it must keep the
// properties that hold for every text.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "Muss.h"
#include "ZahlLesen.h"

// The same reading built with strtod in place of from_chars, as the WebAssembly build reads.
double ZahlLesenStrtod(std::string_view text);

namespace {

bool blank(char c)
{
    return c == ' ' || c == '\t' || c == '\n';
}
bool ziffer(char c)
{
    return c >= '0' && c <= '9';
}

// The value of a text of decimal digits only, digit by digit: a simple oracle for short integers.
bool nurZiffern(std::string_view s, double& wert)
{
    if (s.empty() || s.size() > 15)
        return false;
    wert = 0;
    for (char c : s) {
        if (!ziffer(c))
            return false;
        wert = wert * 10 + (c - '0');
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const double wert = ZahlLesen(text);
    muss(!std::isnan(wert), "reads NaN", text);
    const double mitStrtod = ZahlLesenStrtod(text);
    muss(std::memcmp(&wert, &mitStrtod, sizeof wert) == 0, "strtod reads another value than from_chars", text);

    // Blanks, tabs and line feeds anywhere change nothing.
    if (size > 0) {
        std::string mit(text);
        mit.insert(data[0] % (size + 1), data[size - 1] % 2 ? " \t" : "\n ");
        muss(ZahlLesen(mit) == wert, "a blank changed the value", text);
    }

    // A character that can continue no number ends it.
    muss(ZahlLesen(std::string(text) + "x") == wert, "a trailing x changed the value", text);

    std::size_t erstes = 0;
    while (erstes < size && blank(text[erstes]))
        ++erstes;
    if (erstes == size) {
        muss(wert == 0, "an empty text reads nonzero", text);
    } else {
        const char c = text[erstes];
        if (!ziffer(c) && c != '+' && c != '-' && c != '.' && c != '&')
            muss(wert == 0, "a text that starts with no number reads nonzero", text);
        // A minus sign in front negates a number that starts with a digit or a point.
        if (ziffer(c) || c == '.')
            muss(ZahlLesen("-" + std::string(text)) == -wert, "a minus sign did not negate", text);
    }

    double erwartet = 0;
    if (nurZiffern(text, erwartet))
        muss(wert == erwartet, "digits read wrong", text);
    return 0;
}
