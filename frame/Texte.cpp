// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Texte.h"

#include <array>

#include "Eingabe.h"
#include "Rahmen.h"

namespace {

std::string feld(int index)
{
    return "Feld " + std::to_string(index + 1);
}

// The waiting move's target and the stones it still needs.
std::string warten(const Rahmen& rahmen)
{
    const int fehlt = rahmen.FehlendeSteine();
    return "wartet: noch " + std::to_string(fehlt) + (fehlt == 1 ? " Stein in " : " Steine in ")
           + feld(rahmen.ZielFeld());
}

}  // namespace

namespace Texte {

std::string steinName(int index)
{
    return feld(index / Rahmen::kSteine) + ", Stein " + std::to_string(index % Rahmen::kSteine + 1);
}

std::string steinZustand(char zustand, char farbe)
{
    if (zustand == Rahmen::kLeer)
        return "leer";
    const int f = ziffernWert(farbe);
    std::string s = f == 1 ? "gelber Stein" : f == 2 ? "blauer Stein" : "Stein";
    if (zustand == Rahmen::kMarkiert)
        s += ", markiert";
    return s;
}

std::string stein(int index, char zustand, char farbe)
{
    return steinName(index) + ", " + steinZustand(zustand, farbe);
}

std::string zahl(int f, int anzahl)
{
    return feld(f) + ": Anzahl " + std::to_string(anzahl);
}

std::string zahlHinweis()
{
    return "klicken, um die Anzahl zu verändern";
}

std::string mehr(int f)
{
    return feld(f) + ": ein Stein mehr";
}

std::string weniger(int f)
{
    return feld(f) + ": ein Stein weniger";
}

std::string farbe(int index)
{
    return index == 0 ? "Farbe Gelb" : "Farbe Blau";
}

std::string farbeGewaehlt(bool gewaehlt)
{
    return gewaehlt ? "gewählt" : "nicht gewählt";
}

std::string bndln(int index)
{
    return "Bündeln von " + feld(index) + " nach " + feld(index + 1);
}

std::string entBndln(int index)
{
    return "Entbündeln von " + feld(index) + " nach " + feld(index - 1);
}

std::string bndlnBeschreibung(const Rahmen& rahmen, int index)
{
    if (rahmen.BndlnWartet(index))
        return warten(rahmen);
    return "zehn markierte Steine aus " + feld(index) + " werden ein Stein in " + feld(index + 1);
}

std::string entBndlnBeschreibung(const Rahmen& rahmen, int index)
{
    if (rahmen.EntBndlnWartet(index))
        return warten(rahmen);
    return "ein markierter Stein aus " + feld(index) + " wird zehn Steine in " + feld(index - 1);
}

std::string verndZeile(int f, int zeile)
{
    static constexpr std::array<const char*, 3> kZeilen = {"Anzahl setzen auf", "Anzahl erhöhen um",
                                                           "Anzahl verringern um"};
    return std::to_string(f + 1) + ". Feld: " + kZeilen.at(static_cast<std::size_t>(zeile));
}

}  // namespace Texte
