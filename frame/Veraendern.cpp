// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Veraendern.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "Eingabe.h"
#include "Uebersetzen.h"
#include "ZahlLesen.h"

void Veraendern::Form_Load(int feldnr, double anzahl)
{
    Aktiv = true;
    feldnr_ = feldnr;
    anz_ = {std::to_string(std::llround(anzahl)), "", ""};
    opt_ = 0;
}

std::string Veraendern::beschriftung(int feldnr, int zeile)
{
    static constexpr std::array<const char*, kZeilen> kZeichen = {"=", "+", kHalbgeviertstrich};
    // TRANSLATORS: a row's caption in the count dialog, before its sign: the field, counted from 1.
    return einsetzen(tr("%d. Feld"), feldnr + 1) + "  " + kZeichen.at(static_cast<std::size_t>(zeile));
}

void Veraendern::VerndAnz_Click(int index)
{
    VerndOpt_Click(index);
}

void Veraendern::VerndOpt_Click(int index)
{
    // Ignoring other rows keeps opt_ a valid index, which the unchecked anz_[opt_] in
    // VerndOK_Click relies on.
    if (index >= 0 && index < kZeilen)
        opt_ = index;
}

void Veraendern::setzeText(int index, std::string text)
{
    if (index >= 0 && index < kZeilen)
        anz_[index] = std::move(text);
}

double Veraendern::VerndOK_Click(double anzahl, const std::string& leer)
{
    // Only the chosen row counts, and only when its result leaves room in the field.
    const double v = ZahlLesen(anz_[opt_]);
    // A result that doesn't fit leaves the count as it was: 60 plus 50 would exceed 100, so 60 is
    // returned and Feld is rebuilt from it.
    switch (opt_) {
    case 0:
        if (v <= kHoechstens)
            anzahl = v;
        break;
    case 1:
        if (v + anzahl <= kHoechstens)
            anzahl = v + anzahl;
        break;
    default:
        if (v <= anzahl)
            anzahl = anzahl - v;
        break;
    }
    // The new field is packed from position 1, without marks.
    Feld = leer;
    // fill_n doesn't check the length, so `leer` must hold at least as many characters as stones
    // are laid, up to 100.
    std::fill_n(Feld.begin(), steineFuer(anzahl), ziffer(1));
    Aktiv = false;
    return anzahl;
}

void Veraendern::Schliessen()
{
    Aktiv = false;
}

int Veraendern::steineFuer(double anzahl)
{
    // Written as a negation so that NaN, which fails every comparison, also lays no stones.
    if (!(anzahl >= 1))
        return 0;
    // The limit is tested before the cast, since converting a double too large for int is
    // undefined. 12.7 lays 12 stones.
    return anzahl >= kHoechstens ? static_cast<int>(kHoechstens) : static_cast<int>(std::floor(anzahl));
}
