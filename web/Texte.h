// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "Eingabe.h"
#include "Rahmen.h"

// What a screen reader hears of the page's controls, in the desktop's words. Used when the page is
// built and, through the binding, whenever a cell or a count changes. Users count from 1.
namespace Texte {

// A cell: its place and what lies there, from its state digit and colour digit.
inline std::string stein(int index, char zustand, char farbe)
{
    std::string s = "Feld " + std::to_string(index / Rahmen::kSteine + 1) + ", Stein "
                    + std::to_string(index % Rahmen::kSteine + 1) + ", ";
    if (zustand == Rahmen::kLeer)
        return s + "leer";
    const int f = ziffernWert(farbe);
    s += f == 1 ? "gelber Stein" : f == 2 ? "blauer Stein" : "Stein";
    if (zustand == Rahmen::kMarkiert)
        s += ", markiert";
    return s;
}

inline std::string zahl(int feld, int anzahl)
{
    return "Feld " + std::to_string(feld + 1) + ": Anzahl " + std::to_string(anzahl);
}

}  // namespace Texte
