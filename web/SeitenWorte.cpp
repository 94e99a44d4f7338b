// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SeitenWorte.h"

#include <array>
#include <cstdio>
#include <string>

#include "HilfeAbschnitt.h"
#include "Rahmen.h"
#include "Sprachen.h"
#include "Texte.h"
#include "Veraendern.h"

namespace {

// The help's parts: each a heading and its rows, each row ending where the next begins, as HTML lets
// it.
std::string hilfeHtml()
{
    // Headings and rows are escaped here while the tags stay raw, so the result must not be
    // escaped again. The table carries it under the attribute "html", which seitenbau writes out
    // unescaped through Worte::inhalt.
    std::string h;
    for (const HilfeAbschnitt& abschnitt : Texte::hilfeAbschnitte()) {
        h += "<h3>" + SeitenWorte::escape(abschnitt.titel) + "</h3><dl>";
        for (const HilfeAbschnitt::Zeile& zeile : abschnitt.zeilen)
            h += "<dt>" + SeitenWorte::escape(zeile.tun) + "<dd>" + SeitenWorte::escape(zeile.wirkung);
        h += "</dl>\n";
    }
    return h;
}

}  // namespace

// The surrounding quotes are part of the result, so json() and seitenbau add none of their own.
std::string SeitenWorte::jsonText(std::string_view text)
{
    std::string s = "\"";
    // The range test below needs the unsigned cast: where char is signed, a UTF-8 byte such as
    // 0xC3 is negative and would pass as a control character. With it, such bytes are copied
    // unchanged.
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            s += '\\';
            s += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            std::array<char, 8> u{};
            std::snprintf(u.data(), u.size(), "\\u%04x", static_cast<unsigned>(c));
            s += u.data();
        } else {
            s += c;
        }
    }
    return s + '"';
}

// Works in one pass, so it never escapes its own output, but a second call would: "<" gives
// "&lt;", then "&amp;lt;". The apostrophe stays as it is, so an attribute's value must stand in
// double quotes.
std::string SeitenWorte::escape(std::string_view text)
{
    std::string s;
    for (const char c : text) {
        switch (c) {
        case '<': s += "&lt;"; break;
        case '>': s += "&gt;"; break;
        case '&': s += "&amp;"; break;
        case '"': s += "&quot;"; break;
        default: s += c;
        }
    }
    return s;
}

// The words are those of the language chosen at the time of the call, and a later
// Sprachen::waehlen does not change a table already returned. So seitenbau chooses the language
// before each call.
std::vector<SeitenWorte::Wort> SeitenWorte::alle()
{
    const Sprachen::Sprache& sprache = Sprachen::alle()[static_cast<std::size_t>(Sprachen::aktuelle())];
    const std::string richtung = sprache.rechtsNachLinks ? "rtl" : "ltr";
    const auto id = [](const std::string& name, int i) { return "#" + name + "_" + std::to_string(i); };
    // Each pair of selector and attribute must occur once: seitenbau takes the first match, and a
    // second "#" row would count as never taken and fail the build. Rows without "#", such as
    // those for html, are left out of that count.
    std::vector<Wort> w = {
        // The page speaks its language to a screen reader and reads in its direction; the frame
        // itself keeps its place-value order, left to right, but for the count dialog's words.
        {"html", "lang", std::string(sprache.code)},
        {"html", "dir", richtung},
        {"#Veraendern", "dir", richtung},
        {"title", "", Texte::fensterTitel()},
        {"meta[name=description]", "content", Texte::seiteBeschreibung()},
        {"h1", "", Texte::ueberschrift()},
        {"#FarbWahl", "aria-label", Texte::farbWahl()},
        {"#Brett", "aria-label", Texte::brett()},
        {"#Beschreibung_Zahl", "", Texte::zahlHinweis()},
        {"#VerndTitel", "", Texte::verndTitel()},
        {"#VerndSchliessen", "aria-label", Texte::schliessen()},
        {"#VerndOK", "", Texte::ok()},
    };
    for (const int i : {0, 1})
        w.push_back({id("AktivFarbe", i), "aria-label", Texte::farbe(i)});
    for (int f = 0; f < Rahmen::kFelder; ++f) {
        w.push_back({id("MehrWeniger", f) + "_auf", "aria-label", Texte::mehr(f)});
        w.push_back({id("MehrWeniger", f) + "_ab", "aria-label", Texte::weniger(f)});
        // These two buttons belong to a pair of neighbouring fields, so field 0 adds none: f = 1
        // gives #EntBndln_1 and #Bndln_0. Seite::felder writes the same ids under the same
        // condition.
        if (f > 0) {
            w.push_back({id("EntBndln", f), "aria-label", Texte::entBndln(f)});
            w.push_back({id("Bndln", f - 1), "aria-label", Texte::bndln(f - 1)});
        }
    }
    // A new "#" row here also needs its element in seitenbau, which must take the word exactly
    // once.
    const std::vector<Wort> leiste = {
        {"#Leiste", "aria-label", Texte::leiste()},
        {"#Teilen", "", Texte::teilen()},
        {"#Beschreibung_Teilen", "", Texte::teilenHinweis()},
        {"#Neu", "", Texte::neu()},
        {"#Beschreibung_Neu", "", Texte::neuHinweis()},
        {"#Hilfe", "", Texte::hilfe()},
        {"#Beschreibung_Hilfe", "", Texte::hilfeHinweis()},
        {"#Sprache", "aria-label", Texte::sprache()},
        {"#Beschreibung_Sprache", "", Texte::spracheHinweis()},
        {"#Meldung_KeinBrett", "", Texte::keinBrettLink()},
        {"#Meldung_KeinBrettEingefuegt", "", Texte::keinBrettEingefuegt()},
        {"#Geleert", "", Texte::geleert()},
        {"#Zurueck", "", Texte::zurueck()},
        {"#Beschreibung_Zurueck", "", Texte::zurueckHinweis()},
        {"#TeilenTitel", "", Texte::teilen()},
        {"#TeilenSchliessen", "", Texte::schliessen()},
        {"#QrCode", "aria-label", Texte::qrCode()},
        {"#TeilenErklaerung", "", Texte::teilenErklaerung()},
        {"#LinkBeschriftung", "", Texte::linkBeschriftung()},
        {"#LinkKopieren", "", Texte::linkKopieren()},
        {"#Weitergeben", "", Texte::weitergeben()},
        {"#LinkKopiert", "", Texte::linkKopiert()},
        {"#HilfeTitel", "", Texte::hilfe()},
        {"#HilfeSchliessen", "", Texte::schliessen()},
        {"#HilfeInhalt", "html", hilfeHtml()},
        // What the page says in place of the frame, or beside it, when it can't run or is slow.
        {"#Meldung_ZuAlt", "", Texte::seiteBrowserZuAlt()},
        {"#Meldung_NichtGeladen", "", Texte::seiteNichtGeladen()},
        {"#LaedtNoch", "", Texte::seiteLaedtNoch()},
        {"#NeuLaden", "", Texte::seiteNeuLaden()},
    };
    w.insert(w.end(), leiste.begin(), leiste.end());
    return w;
}

std::string SeitenWorte::json(const std::vector<Wort>& worte)
{
    std::string s = "[";
    for (const Wort& wort : worte) {
        // Only the opening bracket makes the length 1, so the first row gets no comma before it.
        // An empty table gives "[]" and a newline.
        if (s.size() > 1)
            s += ",\n";
        s += "[" + jsonText(wort.ort) + "," + jsonText(wort.attribut) + "," + jsonText(wort.text) + "]";
    }
    return s + "]\n";
}
