// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Texte.h"

#include <array>

#include "Rahmen.h"
#include "Veraendern.h"

namespace {

std::string feld(int index)
{
    return "Feld " + std::to_string(index + 1);
}

std::string steine(int anzahl)
{
    return std::to_string(anzahl) + (anzahl == 1 ? " Stein" : " Steine");
}

// The waiting move's target and the stones it still needs.
std::string warten(const Rahmen& rahmen)
{
    const int fehlt = rahmen.FehlendeSteine();
    return "wartet: noch " + steine(fehlt) + " in " + feld(rahmen.ZielFeld());
}

}  // namespace

namespace Texte {

std::string steinName(int index)
{
    return feld(index / Rahmen::kSteine) + ", Stein " + std::to_string(index % Rahmen::kSteine + 1);
}

std::string steinZustand(Belegung belegung)
{
    if (belegung.leer())
        return "leer";
    std::string s = belegung.farbe == 1 ? "gelber Stein" : belegung.farbe == 2 ? "blauer Stein" : "Stein";
    if (belegung.markiert)
        s += ", markiert";
    return s;
}

std::string stein(int index, Belegung belegung)
{
    return steinName(index) + ", " + steinZustand(belegung);
}

std::string brett()
{
    return "Steine";
}

std::string aktionLegen()
{
    return "Stein legen oder wegnehmen";
}

std::string aktionLegenHinweis()
{
    return "legt einen Stein in das leere Feld oder nimmt den Stein weg";
}

std::string aktionMarkieren()
{
    return "Markieren";
}

std::string aktionMarkierenHinweis()
{
    return "markiert den Stein oder hebt die Markierung auf";
}

std::string aktionDruecken()
{
    return "Drücken";
}

std::string aktionWaehlen()
{
    return "Wählen";
}

std::string seiteBrowserZuAlt()
{
    return "Diese Seite braucht einen neueren Browser: Safari ab 15.4, Chrome oder Edge ab 90, Firefox ab 115.";
}

std::string seiteNichtGeladen()
{
    return "Die Seite konnte nicht vollständig geladen werden – bitte neu laden.";
}

std::string seiteLaedtNoch()
{
    return "Die Seite lädt noch. Wenn der Rahmen nicht bald bereit ist, bitte neu laden.";
}

std::string seiteNeuLaden()
{
    return "Neu laden";
}

std::string keinBrett()
{
    return "Dieser Link enthält kein Brett, das der Steinrahmen zeigen kann.";
}

std::string seiteOhneSkript()
{
    return "Diese Seite braucht JavaScript. Bitte schalten Sie JavaScript im Browser ein und laden Sie die Seite neu.";
}

std::string ueberschrift()
{
    return "Steinrahmen";
}

std::string seiteBeschreibung()
{
    return "Stellenwerte lernen: Steine legen, bündeln und entbündeln";
}

std::string fensterTitel()
{
    // The trailing blank is the original window's own.
    return "http://steinrahmen.example.org/ ";
}

std::string verndTitel()
{
    return "Verändern";
}

std::string ok()
{
    return "OK";
}

std::string schliessen()
{
    return "Schließen";
}

std::string zahl(int f, int anzahl)
{
    return feld(f) + ": Anzahl " + std::to_string(anzahl);
}

std::string zahlHinweis()
{
    return "klicken, um die Anzahl zu verändern";
}

std::string mehr(int f)
{
    return feld(f) + ": ein Stein mehr";
}

std::string weniger(int f)
{
    return feld(f) + ": ein Stein weniger";
}

std::string farbe(int index)
{
    return index == 0 ? "Farbe Gelb" : "Farbe Blau";
}

std::string farbeGewaehlt(bool gewaehlt)
{
    return gewaehlt ? "gewählt" : "nicht gewählt";
}

std::string farbWahl()
{
    return "Farbe der neuen Steine";
}

std::string bndln(int index)
{
    return "Bündeln von " + feld(index) + " nach " + feld(index + 1);
}

std::string entBndln(int index)
{
    return "Entbündeln von " + feld(index) + " nach " + feld(index - 1);
}

std::string bndlnBeschreibung(const Rahmen& rahmen, int index)
{
    if (rahmen.BndlnWartet(index))
        return warten(rahmen);
    return "zehn markierte Steine aus " + feld(index) + " werden ein Stein in " + feld(index + 1);
}

std::string entBndlnBeschreibung(const Rahmen& rahmen, int index)
{
    if (rahmen.EntBndlnWartet(index))
        return warten(rahmen);
    return "ein markierter Stein aus " + feld(index) + " wird zehn Steine in " + feld(index - 1);
}

std::string verndZeile(int f, int zeile)
{
    static constexpr std::array<const char*, 3> kZeilen = {"Anzahl setzen auf", "Anzahl erhöhen um",
                                                           "Anzahl verringern um"};
    // The name begins with the caption the row shows, so that a child who says what is seen finds it.
    return Veraendern::beschriftung(f, zeile) + " " + kZeilen.at(static_cast<std::size_t>(zeile));
}

std::string ansage(const Ansage& a)
{
    const std::string weg = " von " + feld(a.feld) + " nach " + feld(a.ziel);
    switch (a.art) {
    case Ansage::Art::BndlnBegonnen: return "Bündeln" + weg + ": lege einen Stein in " + feld(a.ziel);
    case Ansage::Art::EntBndlnBegonnen: return "Entbündeln" + weg + ": lege zehn Steine in " + feld(a.ziel);
    case Ansage::Art::BndlnVollendet: return "Gebündelt: " + feld(a.ziel) + " hat jetzt " + steine(a.anzahl);
    case Ansage::Art::EntBndlnVollendet: return "Entbündelt: " + feld(a.ziel) + " hat jetzt " + steine(a.anzahl);
    case Ansage::Art::Gesetzt: return feld(a.feld) + " hat jetzt " + steine(a.anzahl);
    case Ansage::Art::Abgelehnt: return feld(a.feld) + " bleibt unverändert, solange Bündeln oder Entbündeln wartet";
    }
    return {};
}

std::string ansagen(const std::vector<Ansage>& ansagen)
{
    std::string text;
    for (const Ansage& a : ansagen)
        text += (text.empty() ? "" : ". ") + ansage(a);
    return text;
}

}  // namespace Texte
