// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Something the frame tells a screen reader once, as it happens: a move begun or completed, or what
// the count dialog did. Fields are counted from 0.
struct Ansage {
    enum class Art { BndlnBegonnen, EntBndlnBegonnen, BndlnVollendet, EntBndlnVollendet, Gesetzt, Abgelehnt };
    Art art = Art::Gesetzt;
    int feld = 0;    // a move's source; the dialog's field
    int ziel = 0;    // a move's target
    int anzahl = 0;  // the count of the target or of the dialog's field, after the event
};
