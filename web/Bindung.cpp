// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The model as the web page calls it: plain C functions over one buffer in the model's memory, which
// the page views once. The page holds a frame, a finger's gesture and the keys as pointers made
// here. Words go both ways through the buffer's word area as UTF-8: a function that gives words
// writes them there and returns their length in bytes; one that takes words reads as many as it is
// told. After each input the page asks for the record of changes, which lands in the buffer's record
// area, and redraws from it.
//
// The contract: every call takes any index. A handler ignores one outside its range, as the model's
// own handlers do; a query answers for it as for nothing there (an empty cell, no caption). No call
// throws into JavaScript.

#include <emscripten/em_macros.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Beruehrung.h"
#include "Link.h"
#include "Rahmen.h"
#include "Sprachen.h"
#include "Tastatur.h"
#include "Texte.h"

namespace {

// The record of what changed since the page last asked, with the look of each changed cell and the
// count of each changed field, laid out as
//   [buttons changed, state changed, something to say, n, m,
//    n × (cell index, colour, marked), m × (field index, count)].
// The page learns the header's places and the strides from the binding's facts.
enum Kopf : int { kKnoepfe, kZustand, kAnsagen, kZellen, kFelderAnzahl, kKopf };
constexpr int kJeZelle = 3;
constexpr int kJeFeld = 2;
constexpr std::size_t kSatz = kKopf + (kJeZelle * Rahmen::kFelder * Rahmen::kSteine) + (kJeFeld * Rahmen::kFelder);
// Words: the longest the model takes is a language's compiled catalogue, some 20 KB (the page
// refuses one that does not fit), the longest it writes the state text, under a kilobyte; the page's
// own input (a count typed into the dialog) is cut here, as the desktop's entry box cuts it at its
// length.
constexpr std::size_t kWorte = 65536;

struct Puffer {
    std::array<char, kWorte> worte{};
    std::array<int, kSatz> satz{};
};

Puffer& puffer()
{
    static Puffer p;
    return p;
}

int worte(std::string_view text)
{
    const std::size_t n = std::min(text.size(), kWorte);
    std::copy_n(text.begin(), n, puffer().worte.begin());
    return static_cast<int>(n);
}

std::string gelesen(int laenge)
{
    return {puffer().worte.data(), static_cast<std::size_t>(std::clamp<int>(laenge, 0, kWorte))};
}

Umschalt umschalt(int shift, int ctrl, int alt)
{
    Umschalt u = Umschalt::Keine;
    if (shift != 0)
        u = u | Umschalt::Shift;
    if (ctrl != 0)
        u = u | Umschalt::Ctrl;
    if (alt != 0)
        u = u | Umschalt::Alt;
    return u;
}

bool gueltig(int i, int anzahl)
{
    return i >= 0 && i < anzahl;
}

// A JSON object of the given members, each value already written as JSON.
std::string objekt(std::initializer_list<std::pair<std::string_view, std::string>> glieder)
{
    std::string json = "{";
    for (const auto& [name, wert] : glieder) {
        if (json.size() > 1)
            json += ',';
        json += R"(")" + std::string(name) + R"(":)" + wert;
    }
    return json + "}";
}

std::string zahl(int wert)
{
    return std::to_string(wert);
}

// The codes of the languages, as a JSON array in the model's order.
std::string sprachCodes()
{
    std::string json = "[";
    for (const Sprachen::Sprache& s : Sprachen::alle())
        json += (json.size() > 1 ? R"(,")" : R"(")") + std::string(s.code) + R"(")";
    return json + "]";
}

// What the page needs to know of the model and of this binding, as JSON: the blink's and the hold's
// times, the Backspace key's code, the mark's character, the buttons' and keys' values, the
// languages' codes, and the buffer's layout.
std::string fakten()
{
    using T = Tastatur::Taste;
    const auto wert = [](auto e) { return zahl(static_cast<int>(e)); };
    return objekt({
        {"kTimer1Ms", zahl(Rahmen::kTimer1Ms)},
        {"kHaltezeitMs", zahl(Beruehrung::kHaltezeitMs)},
        {"kBackspace", zahl(Rahmen::kBackspace)},
        {"marke", R"(")" + std::string(Rahmen::kMarke) + R"(")"},
        {"Knopf", objekt({{"Keiner", wert(Knopf::Keiner)},
                          {"Links", wert(Knopf::Links)},
                          {"Rechts", wert(Knopf::Rechts)},
                          {"Mitte", wert(Knopf::Mitte)}})},
        {"Taste", objekt({{"Links", wert(T::Links)},
                          {"Rechts", wert(T::Rechts)},
                          {"Hoch", wert(T::Hoch)},
                          {"Runter", wert(T::Runter)},
                          {"Druecken", wert(T::Druecken)},
                          {"Markieren", wert(T::Markieren)}})},
        {"sprachen", sprachCodes()},
        {"worte", zahl(static_cast<int>(kWorte))},
        {"satzOrt", zahl(static_cast<int>(offsetof(Puffer, satz)))},
        {"satzLaenge", zahl(static_cast<int>(kSatz))},
        {"kopf", objekt({{"knoepfe", zahl(kKnoepfe)},
                         {"zustand", zahl(kZustand)},
                         {"ansagen", zahl(kAnsagen)},
                         {"zellen", zahl(kZellen)},
                         {"felder", zahl(kFelderAnzahl)},
                         {"laenge", zahl(kKopf)}})},
        {"jeZelle", zahl(kJeZelle)},
        {"jeFeld", zahl(kJeFeld)},
    });
}

}  // namespace

extern "C" {

// The buffer's address, and the facts written into its word area.
EMSCRIPTEN_KEEPALIVE Puffer* Bindung_Puffer()
{
    return &puffer();
}
EMSCRIPTEN_KEEPALIVE int Bindung_Fakten()
{
    return worte(fakten());
}

EMSCRIPTEN_KEEPALIVE Rahmen* Rahmen_neu()
{
    return new Rahmen();
}
EMSCRIPTEN_KEEPALIVE void Rahmen_loeschen(Rahmen* r)
{
    delete r;
}

// The frame's handlers under their own names; the modifier keys of a DOM event as three flags.
EMSCRIPTEN_KEEPALIVE void Rahmen_Stein_MouseDown(Rahmen* r, int index, int knopf, int shift, int ctrl, int alt)
{
    r->Stein_MouseDown(index, static_cast<Knopf>(knopf), umschalt(shift, ctrl, alt));
}
EMSCRIPTEN_KEEPALIVE void Rahmen_Stein_MouseMove(Rahmen* r, int index, int shift, int ctrl, int alt)
{
    r->Stein_MouseMove(index, umschalt(shift, ctrl, alt));
}
EMSCRIPTEN_KEEPALIVE void Rahmen_MehrWeniger_UpClick(Rahmen* r, int index)
{
    r->MehrWeniger_UpClick(index);
}
EMSCRIPTEN_KEEPALIVE void Rahmen_MehrWeniger_DownClick(Rahmen* r, int index)
{
    r->MehrWeniger_DownClick(index);
}
EMSCRIPTEN_KEEPALIVE void Rahmen_Form_KeyPress(Rahmen* r, int keyAscii)
{
    r->Form_KeyPress(keyAscii);
}
EMSCRIPTEN_KEEPALIVE void Rahmen_AktivFarbe_Click(Rahmen* r, int index)
{
    r->AktivFarbe_Click(index);
}
EMSCRIPTEN_KEEPALIVE void Rahmen_Bndln_Click(Rahmen* r, int index)
{
    r->Bndln_Click(index);
}
EMSCRIPTEN_KEEPALIVE void Rahmen_EntBndln_Click(Rahmen* r, int index)
{
    r->EntBndln_Click(index);
}
EMSCRIPTEN_KEEPALIVE void Rahmen_Timer1_Timer(Rahmen* r)
{
    r->Timer1_Timer();
}
EMSCRIPTEN_KEEPALIVE int Rahmen_Zahl_Click(Rahmen* r, int index)
{
    return r->Zahl_Click(index) ? 1 : 0;
}
EMSCRIPTEN_KEEPALIVE void Rahmen_VerndOK_Click(Rahmen* r)
{
    r->VerndOK_Click();
}
EMSCRIPTEN_KEEPALIVE void Rahmen_Vernd_Schliessen(Rahmen* r)
{
    r->Vernd_Schliessen();
}

// What the buttons show.
EMSCRIPTEN_KEEPALIVE int Rahmen_Timer1Enabled(Rahmen* r)
{
    return r->Timer1Enabled() ? 1 : 0;
}
EMSCRIPTEN_KEEPALIVE int Rahmen_AktuelleFarbe(Rahmen* r)
{
    return ziffernWert(r->AktuelleFarbe());
}
EMSCRIPTEN_KEEPALIVE int Rahmen_AktivFarbeCaption(Rahmen* r, int index)
{
    return gueltig(index, 2) ? worte(r->AktivFarbeCaption(index)) : 0;
}
EMSCRIPTEN_KEEPALIVE int Rahmen_BndlnCaption(Rahmen* r, int index)
{
    return gueltig(index, Rahmen::kFelder - 1) ? worte(r->BndlnCaption(index)) : 0;
}
EMSCRIPTEN_KEEPALIVE int Rahmen_EntBndlnCaption(Rahmen* r, int index)
{
    return gueltig(index, Rahmen::kFelder) ? worte(r->EntBndlnCaption(index)) : 0;
}

// The record of what changed since the last call, written into the buffer's record area.
EMSCRIPTEN_KEEPALIVE void Rahmen_AenderungenSchreiben(Rahmen* r)
{
    const Aenderungen a = r->AenderungenAbholen();
    std::array<int, kSatz>& s = puffer().satz;
    s[kKnoepfe] = a.knoepfe ? 1 : 0;
    s[kZustand] = a.zustand ? 1 : 0;
    s[kAnsagen] = a.ansagen ? 1 : 0;
    s[kZellen] = static_cast<int>(a.zellen.size());
    s[kFelderAnzahl] = static_cast<int>(a.felder.size());
    std::size_t k = kKopf;
    for (const int i : a.zellen) {
        const Belegung b = r->BelegungAn(i);
        s[k++] = i;
        s[k++] = b.farbe;
        s[k++] = b.markiert ? 1 : 0;
    }
    for (const int f : a.felder) {
        s[k++] = f;
        s[k++] = r->FeldAnzahl(f);
    }
}
// What changed is forgotten: the page already shows the frame's start.
EMSCRIPTEN_KEEPALIVE void Rahmen_AenderungenVerwerfen(Rahmen* r)
{
    r->AenderungenAbholen();
}

// The board as text for the tab to keep, and back; a text of `laenge` bytes in the word area.
EMSCRIPTEN_KEEPALIVE int Rahmen_ZustandText(Rahmen* r)
{
    return worte(r->ZustandText());
}
EMSCRIPTEN_KEEPALIVE int Rahmen_ZustandLesen(Rahmen* r, int laenge)
{
    return r->ZustandLesen(gelesen(laenge)) ? 1 : 0;
}

// The board as the code a link carries, and taking one from a pasted text or an address's fragment.
EMSCRIPTEN_KEEPALIVE int Rahmen_Code(Rahmen* r)
{
    return worte(r->Code());
}
// -2 where the text holds no board it takes, else the index of the language the link carries, -1
// for none.
EMSCRIPTEN_KEEPALIVE int Rahmen_CodeLesen(Rahmen* r, int laenge)
{
    const auto link = r->CodeLesen(gelesen(laenge));
    if (!link)
        return -2;
    return link->sprache.empty() ? -1 : Sprachen::finde(link->sprache);
}
// What follows the '#' of the board's link: the code, and language `sprache` where it is one.
EMSCRIPTEN_KEEPALIVE int Rahmen_Fragment(Rahmen* r, int sprache)
{
    const auto alle = Sprachen::alle();
    const bool mit = gueltig(sprache, static_cast<int>(alle.size()));
    return worte(Link{{}, r->Code(), mit ? std::string(alle[static_cast<std::size_t>(sprache)].code) : ""}.Fragment());
}

// A new, empty board, the board before it brought back, and whether it still can be.
EMSCRIPTEN_KEEPALIVE void Rahmen_Neu_Click(Rahmen* r)
{
    r->Neu_Click();
}
EMSCRIPTEN_KEEPALIVE void Rahmen_Zurueck_Click(Rahmen* r)
{
    r->Zurueck_Click();
}
EMSCRIPTEN_KEEPALIVE int Rahmen_Geleert(Rahmen* r)
{
    return r->Geleert() ? 1 : 0;
}

// The count dialog, with its three rows; whether it is open, as the model closes it itself when a
// board is taken or emptied.
EMSCRIPTEN_KEEPALIVE int Rahmen_VerndAktiv(Rahmen* r)
{
    return r->Verndr().Aktiv ? 1 : 0;
}
EMSCRIPTEN_KEEPALIVE int Rahmen_VerndFeldnr(Rahmen* r)
{
    return r->Verndr().Feldnr();
}
EMSCRIPTEN_KEEPALIVE int Rahmen_VerndOp(Rahmen* r, int zeile)
{
    return gueltig(zeile, Veraendern::kZeilen) ? worte(r->Verndr().VerndOp(zeile)) : 0;
}
EMSCRIPTEN_KEEPALIVE int Rahmen_VerndAnz(Rahmen* r, int zeile)
{
    return gueltig(zeile, Veraendern::kZeilen) ? worte(r->Verndr().VerndAnz(zeile)) : 0;
}
EMSCRIPTEN_KEEPALIVE int Rahmen_VerndOpt(Rahmen* r)
{
    return r->Verndr().VerndOpt();
}
EMSCRIPTEN_KEEPALIVE void Rahmen_VerndAnz_Click(Rahmen* r, int zeile)
{
    r->Verndr().VerndAnz_Click(zeile);
}
EMSCRIPTEN_KEEPALIVE void Rahmen_VerndOpt_Click(Rahmen* r, int zeile)
{
    r->Verndr().VerndOpt_Click(zeile);
}
EMSCRIPTEN_KEEPALIVE void Rahmen_VerndAnz_Change(Rahmen* r, int zeile, int laenge)
{
    r->Verndr().setzeText(zeile, gelesen(laenge));
}

// The words of the controls, one set for both faces.
EMSCRIPTEN_KEEPALIVE int Texte_stein(Rahmen* r, int index)
{
    return worte(Texte::stein(index, r->BelegungAn(index)));
}
EMSCRIPTEN_KEEPALIVE int Texte_zahl(int feld, int anzahl)
{
    return worte(Texte::zahl(feld, anzahl));
}
EMSCRIPTEN_KEEPALIVE int Texte_verndZeile(int feld, int zeile)
{
    return worte(Texte::verndZeile(feld, zeile));
}
EMSCRIPTEN_KEEPALIVE int Texte_bndlnBeschreibung(Rahmen* r, int index)
{
    return worte(Texte::bndlnBeschreibung(*r, index));
}
EMSCRIPTEN_KEEPALIVE int Texte_entBndlnBeschreibung(Rahmen* r, int index)
{
    return worte(Texte::entBndlnBeschreibung(*r, index));
}
// What a screen reader is told of the events since the last call; empty when nothing.
EMSCRIPTEN_KEEPALIVE int Texte_ansagen(Rahmen* r)
{
    return worte(Texte::ansagen(r->AnsagenAbholen()));
}

// The languages: the first of the user's that the frame speaks (their tags in the word area, one a
// line), a language's index by its code, a catalogue handed in (`laenge` bytes of it in the word
// area), and the one spoken now.
EMSCRIPTEN_KEEPALIVE int Sprachen_passend(int laenge)
{
    std::vector<std::string> tags;
    const std::string text = gelesen(laenge);
    for (std::size_t von = 0; von <= text.size();) {
        const std::size_t ende = std::min(text.find('\n', von), text.size());
        tags.push_back(text.substr(von, ende - von));
        von = ende + 1;
    }
    return Sprachen::passend(tags);
}
EMSCRIPTEN_KEEPALIVE int Sprachen_finde(int laenge)
{
    return Sprachen::finde(gelesen(laenge));
}
EMSCRIPTEN_KEEPALIVE int Sprachen_laden(int index, int laenge)
{
    return Sprachen::laden(index, gelesen(laenge)) ? 1 : 0;
}
EMSCRIPTEN_KEEPALIVE int Sprachen_geladen(int index)
{
    return Sprachen::geladen(index) ? 1 : 0;
}
EMSCRIPTEN_KEEPALIVE int Sprachen_waehlen(int index)
{
    return Sprachen::waehlen(index) ? 1 : 0;
}
EMSCRIPTEN_KEEPALIVE int Sprachen_aktuelle()
{
    return Sprachen::aktuelle();
}

// A finger on the cells, and the keys on the focus cell: both end in the frame's own handlers.
EMSCRIPTEN_KEEPALIVE Beruehrung* Beruehrung_neu(Rahmen* r)
{
    return new Beruehrung(*r);
}
EMSCRIPTEN_KEEPALIVE void Beruehrung_loeschen(Beruehrung* b)
{
    delete b;
}
EMSCRIPTEN_KEEPALIVE int Beruehrung_runter(Beruehrung* b, int finger, int index, int allein)
{
    return b->runter(finger, index, allein != 0) ? 1 : 0;
}
EMSCRIPTEN_KEEPALIVE void Beruehrung_bewegt(Beruehrung* b, int finger, int index)
{
    b->bewegt(finger, index);
}
EMSCRIPTEN_KEEPALIVE void Beruehrung_gehalten(Beruehrung* b)
{
    b->gehalten();
}
EMSCRIPTEN_KEEPALIVE void Beruehrung_hoch(Beruehrung* b, int finger)
{
    b->hoch(finger);
}
EMSCRIPTEN_KEEPALIVE void Beruehrung_abbrechen(Beruehrung* b, int finger)
{
    b->abbrechen(finger);
}
EMSCRIPTEN_KEEPALIVE int Beruehrung_haltenMoeglich(Beruehrung* b)
{
    return b->haltenMoeglich() ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE Tastatur* Tastatur_neu(Rahmen* r)
{
    return new Tastatur(*r);
}
EMSCRIPTEN_KEEPALIVE void Tastatur_betreten(Tastatur* t)
{
    t->betreten();
}
EMSCRIPTEN_KEEPALIVE void Tastatur_taste(Tastatur* t, int taste, int shift, int ctrl, int alt, int wiederholt)
{
    t->taste(static_cast<Tastatur::Taste>(taste), umschalt(shift, ctrl, alt), wiederholt != 0);
}
EMSCRIPTEN_KEEPALIVE int Tastatur_fokus(Tastatur* t)
{
    return t->fokus();
}

}  // extern "C"
