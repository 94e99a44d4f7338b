// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "Veraendern.h"

// The whole state of the counting frame and every rule that changes it.
// Each public handler is one event of the main window; after the handler
// has run, the window redraws itself from the queries below.
class Rahmen {
public:
    static constexpr int kFelder = 4;
    static constexpr int kZeilen = 10;
    static constexpr int kSpalten = 10;
    static constexpr int kSteine = kZeilen * kSpalten;  // cells of one field
    static constexpr int kBuendel = 10;                 // marked stones that make one bundle

    // Characters of the state and colour strings.
    static constexpr char kLeer = '0';
    static constexpr char kStein = '1';
    static constexpr char kMarkiert = '2';

    // Mouse buttons and modifier bits as the handlers receive them.
    static constexpr int kLinks = 1;
    static constexpr int kRechts = 2;
    static constexpr int kMitte = 4;
    static constexpr int kShift = 1;
    static constexpr int kCtrl = 2;
    static constexpr int kAlt = 4;

    static constexpr int kBackspace = 8;

    // Colours as 0x00BBGGRR, or 0x800000nn for system colour nn.
    static constexpr std::uint32_t kGelb = 0x0000FFFF;
    static constexpr std::uint32_t kBlau = 0x00FF0000;
    static constexpr std::uint32_t kButtonFace = 0x8000000F;
    static constexpr std::uint32_t kSchwarz = 0x00000000;

    static constexpr const char* kMarke = "X";  // caption of the active colour selector
    static constexpr const char* kPfeilBndln = "<--";
    static constexpr const char* kPfeilEntBndln = "-->";

    Rahmen();

    // Start values of the whole state.
    void Form_Load();

    // Event handlers of the main window.
    void Stein_MouseDown(int index, int button, int shift);
    void Stein_MouseMove(int index, int shift);
    void MehrWeniger_UpClick(int index);
    void MehrWeniger_DownClick(int index);
    void Form_KeyPress(int keyAscii);
    void AktivFarbe_Click(int index);
    void Bndln_Click(int index);
    void EntBndln_Click(int index);
    void Timer1_Timer();
    // A click on a field's count label; true when the change dialog is to be shown or brought to the front.
    bool Zahl_Click(int index);
    // OK in the change dialog: its result is applied at once.
    void VerndOK_Click();
    // The change dialog closed other than with OK.
    void Vernd_Schliessen();

    // Queries.
    std::int16_t MaxStein(int feld) const;
    std::uint32_t Farbe(int ziffer) const;

    const std::string& FeldInhalt(int feld) const { return feldInhalt_.at(feld); }
    const std::string& FeldFarben(int feld) const { return feldFarben_.at(feld); }
    std::int16_t FeldAnzahl(int feld) const { return feldAnzahl_.at(feld); }
    char AktuelleFarbe() const { return aktuelleFarbe_; }
    const std::string& AktivFarbeCaption(int index) const { return aktivFarbeCaption_.at(index); }
    std::uint32_t Hintergrund() const { return hintergrund_; }
    bool BndlnAktiv() const { return bndlnAktiv_; }
    bool EntBndlnAktiv() const { return entBndlnAktiv_; }
    std::int16_t ZielFeld() const { return zielFeld_; }
    std::int16_t ZielStart() const { return zielStart_; }
    // The count at which the pending move completes, and the field whose marked stones it takes.
    int ZielAnzahl() const;
    int QuellFeld() const;
    std::int16_t LetzterStein() const { return letzterStein_; }
    int Markiert() const { return markiert_; }
    bool Timer1Enabled() const { return timer1Enabled_; }
    const std::string& BndlnCaption(int index) const { return bndlnCaption_.at(index); }
    const std::string& EntBndlnCaption(int index) const { return entBndlnCaption_.at(index); }

    const Veraendern& Verndr() const { return verndr_; }
    Veraendern& Verndr() { return verndr_; }

    // Shared with the change dialog.
    int Feldnr = 0;
    int Steinnr = 0;
    double Anzahl = 0;
    std::string Leer;

private:
    bool wartet() const { return bndlnAktiv_ || entBndlnAktiv_; }
    static bool feldGueltig(int feld) { return feld >= 0 && feld < kFelder; }
    static bool steinGueltig(int index) { return index >= 0 && index < kFelder * kSteine; }

    // Sets Feldnr, Steinnr and LetzterStein from a cell; returns the position 1..100.
    int zelleMerken(int index);
    bool anwesenheitUmschalten(int feld, int pos);
    bool markierungUmschalten(int feld, int pos);
    void setzeStein(int feld, int pos);
    void nimmStein(int feld, int pos);
    void setzeAnzahl(int feld, double wert);
    void zaehle(int feld, int delta);
    int zaehleZeichen(int feld, char zeichen) const;
    int markierteLoeschen(int feld);
    bool bewegungStarten(int quelle, int ziel, int marken, int neueSteine);
    // Completes a pending move once its target has reached the goal; runs at the end of every handler.
    void bewegungVollenden();
    void dialogAnwenden(int feld);

    std::array<std::string, kFelder> feldInhalt_;
    std::array<std::string, kFelder> feldFarben_;
    std::array<std::int16_t, kFelder> feldAnzahl_{};
    char aktuelleFarbe_ = kStein;
    std::array<std::string, 2> aktivFarbeCaption_;
    std::uint32_t farbe1_ = kGelb;
    std::uint32_t farbe2_ = kBlau;
    std::uint32_t hintergrund_ = kButtonFace;
    int buendel_ = kBuendel;
    bool bndlnAktiv_ = false;
    bool entBndlnAktiv_ = false;
    std::int16_t zielFeld_ = 0;
    std::int16_t zielStart_ = 0;
    std::int16_t letzterStein_ = -1;
    int markiert_ = 0;
    bool timer1Enabled_ = false;
    std::array<std::string, kFelder - 1> bndlnCaption_;
    std::array<std::string, kFelder> entBndlnCaption_;  // 1..3 used
    Veraendern verndr_;
    int verndrFeld_ = 0;  // field whose count label opened the dialog
};
