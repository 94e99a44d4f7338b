// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The model as the web page sees it: its handlers under their own names, its state queries, and the
// texts of the cells and counts. The page turns DOM events into these calls and redraws from the
// queries.

#include <emscripten/bind.h>

#include <string>

#include "Beruehrung.h"
#include "Rahmen.h"
#include "Tastatur.h"
#include "Texte.h"

using emscripten::class_;
using emscripten::enum_;
using emscripten::function;
using emscripten::optional_override;

namespace {

// The mouse's button and modifiers arrive as the numbers the handlers were first written for.
Knopf knopf(int wert)
{
    return static_cast<Knopf>(wert);
}
Umschalt umschalt(int wert)
{
    return static_cast<Umschalt>(wert & 7);
}

// What a screen reader hears of a cell and of a count; the page's HTML starts with the same texts.
std::string steinText(int index, const std::string& zustand, const std::string& farbe)
{
    return Texte::stein(index, zustand.empty() ? Rahmen::kLeer : zustand[0], farbe.empty() ? ziffer(0) : farbe[0]);
}

}  // namespace

EMSCRIPTEN_BINDINGS(steinrahmen)
{
    function("steinText", &steinText);
    function("zahlText", &Texte::zahl);
    function("verndZeile", &Texte::verndZeile);

    class_<Rahmen>("Rahmen")
        .constructor<>()
        .class_property("kFelder", &Rahmen::kFelder)
        .class_property("kSteine", &Rahmen::kSteine)
        .class_property("kTimer1Ms", &Rahmen::kTimer1Ms)
        .class_property("kBackspace", &Rahmen::kBackspace)
        .function("Form_Load", &Rahmen::Form_Load)
        .function("Stein_MouseDown", optional_override([](Rahmen& r, int index, int button, int shift) {
                      r.Stein_MouseDown(index, knopf(button), umschalt(shift));
                  }))
        .function("Stein_MouseMove",
                  optional_override([](Rahmen& r, int index, int shift) { r.Stein_MouseMove(index, umschalt(shift)); }))
        .function("MehrWeniger_UpClick", &Rahmen::MehrWeniger_UpClick)
        .function("MehrWeniger_DownClick", &Rahmen::MehrWeniger_DownClick)
        .function("Form_KeyPress", &Rahmen::Form_KeyPress)
        .function("AktivFarbe_Click", &Rahmen::AktivFarbe_Click)
        .function("Bndln_Click", &Rahmen::Bndln_Click)
        .function("EntBndln_Click", &Rahmen::EntBndln_Click)
        .function("Timer1_Timer", &Rahmen::Timer1_Timer)
        .function("Zahl_Click", &Rahmen::Zahl_Click)
        .function("VerndOK_Click", &Rahmen::VerndOK_Click)
        .function("Vernd_Schliessen", &Rahmen::Vernd_Schliessen)
        .function("FeldInhalt", &Rahmen::FeldInhalt)
        .function("FeldFarben", &Rahmen::FeldFarben)
        .function("FeldAnzahl", optional_override([](const Rahmen& r, int f) { return int{r.FeldAnzahl(f)}; }))
        .function("AktivFarbeCaption", &Rahmen::AktivFarbeCaption)
        .function("AktuelleFarbe", optional_override([](const Rahmen& r) { return ziffernWert(r.AktuelleFarbe()); }))
        .function("BndlnCaption", &Rahmen::BndlnCaption)
        .function("EntBndlnCaption", &Rahmen::EntBndlnCaption)
        .function("Timer1Enabled", &Rahmen::Timer1Enabled)
        .function("Wartet", &Rahmen::Wartet)
        .function("BndlnBeschreibung",
                  optional_override([](const Rahmen& r, int i) { return Texte::bndlnBeschreibung(r, i); }))
        .function("EntBndlnBeschreibung",
                  optional_override([](const Rahmen& r, int i) { return Texte::entBndlnBeschreibung(r, i); }))
        // The count dialog: open while Aktiv, with its three rows.
        .function("VerndAktiv", optional_override([](const Rahmen& r) { return r.Verndr().Aktiv; }))
        .function("VerndFeldnr", optional_override([](const Rahmen& r) { return r.Verndr().Feldnr(); }))
        .function("VerndOp", optional_override([](const Rahmen& r, int i) { return r.Verndr().VerndOp(i); }))
        .function("VerndAnz", optional_override([](const Rahmen& r, int i) { return r.Verndr().VerndAnz(i); }))
        .function("VerndOpt", optional_override([](const Rahmen& r) { return r.Verndr().VerndOpt(); }))
        .function("VerndAnz_Click", optional_override([](Rahmen& r, int i) { r.Verndr().VerndAnz_Click(i); }))
        .function("VerndOpt_Click", optional_override([](Rahmen& r, int i) { r.Verndr().VerndOpt_Click(i); }))
        .function("VerndAnz_Change",
                  optional_override([](Rahmen& r, int i, const std::string& text) { r.Verndr().setzeText(i, text); }));

    // A finger on the cells, and the keys on the focus cell: both end in the frame's own handlers.
    class_<Beruehrung>("Beruehrung")
        .constructor<Rahmen&>()
        .class_property("kHaltezeitMs", &Beruehrung::kHaltezeitMs)
        .function("runter", &Beruehrung::runter)
        .function("bewegt", &Beruehrung::bewegt)
        .function("gehalten", &Beruehrung::gehalten)
        .function("hoch", &Beruehrung::hoch)
        .function("abbrechen", &Beruehrung::abbrechen)
        .function("aktiv", &Beruehrung::aktiv)
        .function("haltenMoeglich", &Beruehrung::haltenMoeglich);

    enum_<Tastatur::Taste>("Taste")
        .value("Links", Tastatur::Taste::Links)
        .value("Rechts", Tastatur::Taste::Rechts)
        .value("Hoch", Tastatur::Taste::Hoch)
        .value("Runter", Tastatur::Taste::Runter)
        .value("Druecken", Tastatur::Taste::Druecken)
        .value("Markieren", Tastatur::Taste::Markieren);
    class_<Tastatur>("Tastatur")
        .constructor<Rahmen&>()
        .function("betreten", &Tastatur::betreten)
        .function("taste", optional_override(
                               [](Tastatur& t, Tastatur::Taste taste, int shift) { t.taste(taste, umschalt(shift)); }))
        .function("fokus", &Tastatur::fokus);
}
