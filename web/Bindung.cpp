// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The model as the web page sees it: its handlers under their own names, its state queries, its
// enums, and the words of every control. The page turns DOM events into these calls and redraws from
// the queries.
//
// The contract: every call takes any index. A handler ignores one outside its range, as the model's
// own handlers do; a query answers for it as for nothing there (an empty cell, a count of 0, no
// caption). No call throws into JavaScript.

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <array>
#include <cstddef>
#include <string>

#include "Beruehrung.h"
#include "Rahmen.h"
#include "Tastatur.h"
#include "Texte.h"

using emscripten::class_;
using emscripten::enum_;
using emscripten::function;
using emscripten::optional_override;
using emscripten::value_object;

namespace {

// The modifier keys of a DOM mouse, pointer or keyboard event: the page passes the event itself.
struct Umschalttasten {
    bool shiftKey = false;
    bool ctrlKey = false;
    bool altKey = false;
};

Umschalt umschalt(const Umschalttasten& t)
{
    Umschalt u = Umschalt::Keine;
    if (t.shiftKey)
        u = u | Umschalt::Shift;
    if (t.ctrlKey)
        u = u | Umschalt::Ctrl;
    if (t.altKey)
        u = u | Umschalt::Alt;
    return u;
}

bool feldGueltig(int feld, int felder = Rahmen::kFelder)
{
    return feld >= 0 && feld < felder;
}

int feldAnzahl(const Rahmen& r, int feld)
{
    return feldGueltig(feld) ? int{r.FeldAnzahl(feld)} : 0;
}

std::string bndlnCaption(const Rahmen& r, int index)
{
    return feldGueltig(index, Rahmen::kFelder - 1) ? r.BndlnCaption(index) : std::string();
}

std::string entBndlnCaption(const Rahmen& r, int index)
{
    return feldGueltig(index) ? r.EntBndlnCaption(index) : std::string();
}

std::string aktivFarbeCaption(const Rahmen& r, int index)
{
    return feldGueltig(index, 2) ? r.AktivFarbeCaption(index) : std::string();
}

// The model's record of what changed since the page last asked, with the look of each changed cell
// and the count of each changed field, so that the page needs no further call to redraw them. Each
// step across the binding costs more than the record itself, so the record is written into one
// array in the model's memory, which the page views once and reads after each call. It is laid out as
//   [buttons changed, state changed, something to say, n, m,
//    n × (cell index, colour, marked), m × (field index, count)].
constexpr std::size_t kKopf = 5;
using Satz = std::array<int, kKopf + (3 * Rahmen::kFelder * Rahmen::kSteine) + (2 * Rahmen::kFelder)>;

Satz& satz()
{
    static Satz s{};
    return s;
}

// The record's array as a view for the page: valid as long as the model's memory does not grow.
emscripten::val aenderungenSatz()
{
    return emscripten::val(emscripten::typed_memory_view(satz().size(), satz().data()));
}

void aenderungenAbholen(Rahmen& r)
{
    const Aenderungen a = r.AenderungenAbholen();
    Satz& s = satz();
    s[0] = a.knoepfe ? 1 : 0;
    s[1] = a.zustand ? 1 : 0;
    s[2] = a.ansagen ? 1 : 0;
    s[3] = static_cast<int>(a.zellen.size());
    s[4] = static_cast<int>(a.felder.size());
    std::size_t k = kKopf;
    for (const int i : a.zellen) {
        const Belegung b = r.BelegungAn(i);
        s[k++] = i;
        s[k++] = b.farbe;
        s[k++] = b.markiert ? 1 : 0;
    }
    for (const int f : a.felder) {
        s[k++] = f;
        s[k++] = feldAnzahl(r, f);
    }
}

}  // namespace

EMSCRIPTEN_BINDINGS(steinrahmen)
{
    value_object<Umschalttasten>("Umschalttasten")
        .field("shiftKey", &Umschalttasten::shiftKey)
        .field("ctrlKey", &Umschalttasten::ctrlKey)
        .field("altKey", &Umschalttasten::altKey);
    value_object<Belegung>("Belegung").field("farbe", &Belegung::farbe).field("markiert", &Belegung::markiert);
    enum_<Knopf>("Knopf")
        .value("Keiner", Knopf::Keiner)
        .value("Links", Knopf::Links)
        .value("Rechts", Knopf::Rechts)
        .value("Mitte", Knopf::Mitte);

    // The words of the controls, one set for both faces.
    function("steinText",
             optional_override([](const Rahmen& r, int index) { return Texte::stein(index, r.BelegungAn(index)); }));
    function("zahlText", &Texte::zahl);
    function("verndZeile", &Texte::verndZeile);
    function("bndlnBeschreibung", &Texte::bndlnBeschreibung);
    function("entBndlnBeschreibung", &Texte::entBndlnBeschreibung);
    // What a screen reader is told of the events since the last call; empty when nothing.
    function("ansagenAbholen", optional_override([](Rahmen& r) { return Texte::ansagen(r.AnsagenAbholen()); }));
    function("aenderungenSatz", &aenderungenSatz);

    class_<Rahmen>("Rahmen")
        .constructor<>()
        .class_property("kFelder", &Rahmen::kFelder)
        .class_property("kSteine", &Rahmen::kSteine)
        .class_property("kTimer1Ms", &Rahmen::kTimer1Ms)
        .class_property("kBackspace", &Rahmen::kBackspace)
        .class_function("marke", optional_override([] { return std::string(Rahmen::kMarke); }))
        .function("Stein_MouseDown", optional_override([](Rahmen& r, int index, Knopf button, Umschalttasten shift) {
                      r.Stein_MouseDown(index, button, umschalt(shift));
                  }))
        .function("Stein_MouseMove", optional_override([](Rahmen& r, int index, Umschalttasten shift) {
                      r.Stein_MouseMove(index, umschalt(shift));
                  }))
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
        .function("BelegungAn", &Rahmen::BelegungAn)
        .function("FeldAnzahl", &feldAnzahl)
        .function("AktivFarbeCaption", &aktivFarbeCaption)
        .function("AktuelleFarbe", optional_override([](const Rahmen& r) { return ziffernWert(r.AktuelleFarbe()); }))
        .function("BndlnCaption", &bndlnCaption)
        .function("EntBndlnCaption", &entBndlnCaption)
        .function("Timer1Enabled", &Rahmen::Timer1Enabled)
        .function("Wartet", &Rahmen::Wartet)
        .function("AenderungenAbholen", &aenderungenAbholen)
        .function("ZustandText", &Rahmen::ZustandText)
        .function("ZustandLesen",
                  optional_override([](Rahmen& r, const std::string& text) { return r.ZustandLesen(text); }))
        // The count dialog: open while Aktiv, with its three rows.
        .function("VerndAktiv", optional_override([](const Rahmen& r) { return r.Verndr().Aktiv; }))
        .function("VerndFeldnr", optional_override([](const Rahmen& r) { return r.Verndr().Feldnr(); }))
        .function("VerndOp", optional_override([](const Rahmen& r, int i) {
                      return feldGueltig(i, Veraendern::kZeilen) ? r.Verndr().VerndOp(i) : std::string();
                  }))
        .function("VerndAnz", optional_override([](const Rahmen& r, int i) {
                      return feldGueltig(i, Veraendern::kZeilen) ? r.Verndr().VerndAnz(i) : std::string();
                  }))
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
        .function("taste", optional_override([](Tastatur& t, Tastatur::Taste taste, Umschalttasten shift,
                                                bool wiederholt) { t.taste(taste, umschalt(shift), wiederholt); }))
        .function("fokus", &Tastatur::fokus);
}
