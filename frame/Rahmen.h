// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Aenderungen.h"
#include "Ansage.h"
#include "Belegung.h"
#include "Eingabe.h"
#include "Link.h"
#include "Veraendern.h"
#include "Zustand.h"

// The whole state of the counting frame and every rule that changes it.
// Each public handler is one event of the main window; after the handler
// has run, a face redraws what the record of changes names, as the queries
// below tell it.
class Rahmen {
public:
    static constexpr int kFelder = Zustand::kFelder;
    static constexpr int kZeilen = Zustand::kZeilen;
    static constexpr int kSpalten = Zustand::kSpalten;
    static constexpr int kSteine = Zustand::kSteine;  // cells of one field
    static constexpr int Buendel = 10;                // marked stones that make one bundle
    static constexpr int kTimer1Ms = 500;             // the blink: arrow shown, then hidden, this long each

    // Characters of the state and colour strings.
    static constexpr char kLeer = ziffer(0);
    static constexpr char kStein = ziffer(1);
    static constexpr char kMarkiert = ziffer(2);

    static constexpr int kBackspace = 8;

    // Colours as 0x00BBGGRR, or 0x800000nn for system colour nn. They never change.
    static constexpr std::uint32_t Farbe1 = 0x0000FFFF;       // yellow
    static constexpr std::uint32_t Farbe2 = 0x00FF0000;       // blue
    static constexpr std::uint32_t Hintergrund = 0x8000000F;  // button face
    static constexpr std::uint32_t kSchwarz = 0x00000000;

    static constexpr const char* kMarke = "X";  // caption of the active colour selector
    static constexpr const char* kPfeilBndln = "<--";
    static constexpr const char* kPfeilEntBndln = "-->";

    Rahmen();

    // Start values of the whole state.
    void Form_Load();

    // Event handlers of the main window.
    void Stein_MouseDown(int index, Knopf button, Umschalt shift);
    void Stein_MouseMove(int index, Umschalt shift);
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
    static std::uint32_t Farbe(int ziffer);

    // What cell `index` (0..399) shows; an index outside the frame shows an empty cell.
    Belegung BelegungAn(int index) const;
    const std::string& FeldInhalt(int feld) const { return feldInhalt_.at(feld); }
    const std::string& FeldFarben(int feld) const { return feldFarben_.at(feld); }
    std::int16_t FeldAnzahl(int feld) const { return feldAnzahl_.at(feld); }
    char AktuelleFarbe() const { return aktuelleFarbe_; }
    const std::string& AktivFarbeCaption(int index) const { return aktivFarbeCaption_.at(index); }
    bool BndlnAktiv() const { return bndlnAktiv_; }
    bool EntBndlnAktiv() const { return entBndlnAktiv_; }
    // A bundle or unbundle is pending.
    bool Wartet() const { return bndlnAktiv_ || entBndlnAktiv_; }
    // Whether bundle button `index` (its source field) waits; likewise an unbundle button.
    bool BndlnWartet(int index) const { return bndlnAktiv_ && QuellFeld() == index; }
    bool EntBndlnWartet(int index) const { return entBndlnAktiv_ && QuellFeld() == index; }
    // Stones still to be laid in the target before the pending move completes; 0 without one.
    int FehlendeSteine() const { return Wartet() ? ZielAnzahl() - feldAnzahl_.at(zielFeld_) : 0; }
    std::int16_t ZielFeld() const { return zielFeld_; }
    std::int16_t ZielStart() const { return zielStart_; }
    std::int16_t LetzterStein() const { return letzterStein_; }
    bool Timer1Enabled() const { return timer1Enabled_; }
    const std::string& BndlnCaption(int index) const { return bndlnCaption_.at(index); }
    const std::string& EntBndlnCaption(int index) const { return entBndlnCaption_.at(index); }

    // The whole state as one short text, which names its format's version: the cells with their
    // colours and marks, the counts, the chosen colour, the field and cell last clicked, and a move
    // under way with its start. The change dialog and what is still to be said are not in it.
    std::string ZustandText() const;
    // Takes the state from a text of ZustandText, of this version or an earlier one, with the
    // dialog closed. A text that is not a state the frame can reach (damaged, cut short, foreign or
    // of a later version) changes nothing, and gives false.
    bool ZustandLesen(std::string_view text);
    // The board as the short code a link carries.
    std::string Code() const;
    // Takes the board from a pasted text, an address's fragment or an argument, with the dialog
    // closed: a link or a code, alone or inside a longer text, where exactly one board can be read
    // from it, in a language the frame speaks where the link names one. Gives the link it took: the
    // http or https address of the page it named ("" for a code alone) and its language ("" for
    // none); or nothing, with the frame as it was, where no board or more than one can be read.
    std::optional<Link> CodeLesen(std::string_view eingabe);

    // A new, empty board: no stones, counts at 0, colour 1, no move, the dialog closed. The board
    // before is kept until the board next changes, and Zurueck_Click brings it back. On an empty
    // board it does nothing.
    void Neu_Click();
    void Zurueck_Click();
    // Whether a board emptied by Neu_Click can still be brought back: the faces show a notice and
    // a button then.
    bool Geleert() const;

    // What changed since the last call, in one record, for the face to redraw exactly that. The first
    // call after construction names everything: a face that has drawn nothing yet draws it all.
    Aenderungen AenderungenAbholen();

    // What happened since the last call that a screen reader is told, oldest first; the faces take
    // it after each event they pass on.
    std::vector<Ansage> AnsagenAbholen();

    const Veraendern& Verndr() const { return verndr_; }
    Veraendern& Verndr() { return verndr_; }

    // Shared with the change dialog. Steinnr is kept for the dialog to read; nothing reads it today.
    int Feldnr = 0;
    int Steinnr = 0;
    double Anzahl = 0;
    std::string Leer;

private:
    // The count at which the pending move completes, and the field whose marked stones it takes.
    int ZielAnzahl() const;
    int QuellFeld() const;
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
    void ansagen(Ansage ansage);
    Zustand zustand() const;
    // Takes a state the frame can reach, and gives it back exactly; anything else changes nothing.
    bool zustandNehmen(const Zustand& z);
    // Whether the state holds what the rules keep true: every stone coloured, and a move under way
    // whose source still holds its marks and whose target can still reach its goal.
    bool erreichbar() const;

    std::array<std::string, kFelder> feldInhalt_;
    std::array<std::string, kFelder> feldFarben_;
    std::array<std::int16_t, kFelder> feldAnzahl_{};
    char aktuelleFarbe_ = kStein;
    std::array<std::string, 2> aktivFarbeCaption_;
    bool bndlnAktiv_ = false;
    bool entBndlnAktiv_ = false;
    std::int16_t zielFeld_ = 0;
    std::int16_t zielStart_ = 0;
    std::int16_t letzterStein_ = -1;
    bool timer1Enabled_ = false;
    std::array<std::string, kFelder - 1> bndlnCaption_;
    std::array<std::string, kFelder> entBndlnCaption_;  // 1..3 used
    Veraendern verndr_;
    std::vector<Ansage> ansagen_;
    std::optional<Zustand> vorNeu_;  // the board before Neu_Click, while it can be brought back

    // What the buttons show: the captions, the chosen colour, and a move under way with its target and
    // the stones it lacks (the target of no move shows nothing).
    struct Knoepfe {
        std::array<std::string, 2> aktivFarbeCaption;
        std::array<std::string, kFelder - 1> bndlnCaption;
        std::array<std::string, kFelder> entBndlnCaption;
        char aktuelleFarbe = 0;
        bool bndlnAktiv = false;
        bool entBndlnAktiv = false;
        std::int16_t zielFeld = 0;
        int fehlend = 0;
        bool timer1Enabled = false;
        bool operator==(const Knoepfe&) const = default;
    };
    // What the state text holds beside the cells and counts: the colour, the field and cell last
    // clicked, and a move under way with its target and start (the blink's captions are not in it).
    struct Gemerkt {
        char aktuelleFarbe = 0;
        bool bndlnAktiv = false;
        bool entBndlnAktiv = false;
        std::int16_t zielFeld = 0;
        std::int16_t zielStart = 0;
        int feldnr = 0;
        std::int16_t letzterStein = 0;
        bool operator==(const Gemerkt&) const = default;
    };
    Knoepfe knoepfe() const;
    Gemerkt gemerkt() const;

    // What the face was last handed, as AenderungenAbholen compares it.
    struct Gezeigt {
        bool bekannt = false;  // nothing handed over yet
        std::array<std::string, kFelder> inhalt;
        std::array<std::string, kFelder> farben;
        std::array<std::int16_t, kFelder> anzahl{};
        Knoepfe knoepfe;
        Gemerkt gemerkt;
    };
    Gezeigt gezeigt_;
};
