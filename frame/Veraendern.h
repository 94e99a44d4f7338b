// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <string>

// The change dialog: sets, raises or lowers a field's count. It computes the
// new count and the field's new state string; the frame applies them.
class Veraendern {
public:
    static constexpr int kZeilen = 3;           // set, add, subtract
    static constexpr double kHoechstens = 100;  // a field holds no more stones
    static constexpr const char* kHalbgeviertstrich = "\u2013";

    // Shared with the main window.
    bool Aktiv = false;
    std::string Feld;

    void Form_Load(int feldnr, double anzahl);
    // Clicking into a row's entry box chooses that row.
    void VerndAnz_Click(int index);
    void VerndOpt_Click(int index);
    void setzeText(int index, std::string text);
    // Computes the new count from `anzahl`, rebuilds Feld from `leer` and ends the dialog.
    double VerndOK_Click(double anzahl, const std::string& leer);
    // The dialog closed other than with OK: it ends, and nothing is handed back.
    void Schliessen();

    // A row's caption, in the language spoken now.
    std::string VerndOp(int index) const { return beschriftung(feldnr_, index); }
    const std::string& VerndAnz(int index) const { return anz_.at(index); }
    int VerndOpt() const { return opt_; }
    int Feldnr() const { return feldnr_; }

    // A row's caption, as the dialog shows it: the field and the row's sign.
    static std::string beschriftung(int feldnr, int zeile);
    // Stones that a count lays: whole stones from position 1, none below 1, at most a full field.
    static int steineFuer(double anzahl);

private:
    std::array<std::string, kZeilen> anz_;
    int opt_ = 0;
    int feldnr_ = 0;
};
