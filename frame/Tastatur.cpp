// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Tastatur.h"

#include "Rahmen.h"

int Tastatur::betreten()
{
    if (fokus_ < 0)
        fokus_ = Rahmen::kSteine * rahmen_.Feldnr;
    return fokus_;
}

int Tastatur::nachbar(int index, Taste t)
{
    const int feld = index / Rahmen::kSteine;
    const int r = index % Rahmen::kSteine / Rahmen::kSpalten;
    // Columns counted across all fields from the left, where field 3 stands.
    int spalte = (Rahmen::kFelder - 1 - feld) * Rahmen::kSpalten + index % Rahmen::kSpalten;
    int zeile = r;
    switch (t) {
    case Taste::Links: --spalte; break;
    case Taste::Rechts: ++spalte; break;
    case Taste::Hoch: --zeile; break;
    case Taste::Runter: ++zeile; break;
    default: break;
    }
    if (spalte < 0 || spalte >= Rahmen::kFelder * Rahmen::kSpalten || zeile < 0 || zeile >= Rahmen::kZeilen)
        return index;
    const int neuesFeld = Rahmen::kFelder - 1 - spalte / Rahmen::kSpalten;
    return Rahmen::kSteine * neuesFeld + Rahmen::kSpalten * zeile + spalte % Rahmen::kSpalten;
}

void Tastatur::taste(Taste t, Umschalt shift, bool wiederholt)
{
    // A held key acts once: a press or a mark on the key's press alone, not on its repeats.
    if (wiederholt && (t == Taste::Druecken || t == Taste::Markieren))
        return;
    betreten();
    switch (t) {
    case Taste::Druecken: rahmen_.Stein_MouseDown(fokus_, Knopf::Links, Umschalt::Keine); return;
    case Taste::Markieren: rahmen_.Stein_MouseDown(fokus_, Knopf::Rechts, Umschalt::Keine); return;
    default: break;
    }
    const int neu = nachbar(fokus_, t);
    if (neu == fokus_)
        return;
    fokus_ = neu;
    // The cell entered acts as a pointer move with these modifiers would: only Ctrl alone or Shift alone do.
    rahmen_.Stein_MouseMove(fokus_, shift);
}
