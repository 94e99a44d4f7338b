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

std::string keinBrettLink()
{
    return "Dieser Link ist nicht vollständig, darum ist der Rahmen leer. Bitte den ganzen Link öffnen, genau so, "
           "wie er geschickt wurde.";
}

std::string keinBrettEingefuegt()
{
    return "Im eingefügten Text steht kein ganzer Link zu einem Rahmen. Bitte den ganzen Link kopieren und noch "
           "einmal einfügen.";
}

std::string leiste()
{
    return "Teilen, neu, Hilfe";
}

std::string teilen()
{
    return "Teilen";
}

std::string teilenHinweis()
{
    return "zeigt den Link zu diesem Rahmen als QR-Code, zum Scannen, Kopieren und Weitergeben";
}

std::string neu()
{
    return "Neu";
}

std::string neuHinweis()
{
    return "leert den Rahmen; „Zurück“ holt ihn wieder";
}

std::string hilfe()
{
    return "Hilfe";
}

std::string hilfeHinweis()
{
    return "zeigt, wie der Steinrahmen bedient wird (F1)";
}

std::string geleert()
{
    return "Der Rahmen ist jetzt leer.";
}

std::string zurueck()
{
    return "Zurück";
}

std::string zurueckHinweis()
{
    return "holt die Steine von eben zurück";
}

std::string teilenErklaerung()
{
    return "Mit der Kamera eines Tablets scannen: Es öffnet diesen Rahmen, so wie er jetzt ist.";
}

std::string qrCode()
{
    return "QR-Code des Links zu diesem Rahmen";
}

std::string linkBeschriftung()
{
    return "Link zu diesem Rahmen:";
}

std::string linkKopieren()
{
    return "Link kopieren";
}

std::string linkKopiert()
{
    return "Link kopiert";
}

std::string weitergeben()
{
    return "Weitergeben …";
}

std::string codeBeschriftung()
{
    return "Code dieses Rahmens:";
}

std::string ohneSeite(const std::string& datei, const std::string& abschnitt, const std::string& schluessel)
{
    return "Einen Link und einen QR-Code zeigt der Steinrahmen, sobald die Adresse der Seite eingetragen ist: als "
           + schluessel + "= im Abschnitt [" + abschnitt + "] der Datei " + datei + ".";
}

std::vector<HilfeAbschnitt> hilfeAbschnitte()
{
    return {
        {"Mit der Maus",
         {
             {"Linksklick auf ein Kästchen", "legt einen Stein in der gewählten Farbe, oder nimmt ihn weg"},
             {"Rechtsklick auf einen Stein", "markiert ihn mit „X“, oder hebt die Markierung auf"},
             {"Maus bewegen, Strg gedrückt", "legt oder nimmt einen Stein in jedem Kästchen, über das sie fährt"},
             {"Maus bewegen, Umschalt gedrückt",
              "markiert jeden Stein, über den sie fährt, oder hebt die Markierung auf"},
             {"▲ oder ▼ neben einer Anzahl", "legt einen Stein nach dem höchsten, oder nimmt den höchsten weg"},
             {"Gelb oder Blau oben", "wählt die Farbe der neuen Steine"},
         }},
        {"Mit dem Finger",
         {
             {"Tippen", "wie ein Linksklick"},
             {"Eine halbe Sekunde halten", "markiert den Stein, oder hebt die Markierung auf, wie ein Rechtsklick"},
             {"Über die Kästchen ziehen", "legt oder nimmt einen Stein in jedem Kästchen, wie die Maus mit Strg"},
             {"Halten, dann weiterziehen", "markiert jeden Stein auf dem Weg, wie die Maus mit Umschalt"},
         }},
        {"Mit den Tasten",
         {
             {"Tab, Umschalt+Tab", "gehen von Knopf zu Knopf; die Kästchen sind ein Halt"},
             {"Pfeiltasten", "bewegen den Fokus über die Kästchen"},
             {"Leertaste oder Eingabe", "legt einen Stein, oder nimmt ihn weg"},
             {"Umschalt+F10 oder Menütaste", "markiert den Stein, oder hebt die Markierung auf"},
             {"Strg oder Umschalt mit Pfeiltaste", "legt, nimmt oder markiert im nächsten Kästchen"},
             {"Rücktaste", "löscht die markierten Steine des Feldes, in das zuletzt geklickt wurde"},
             {"Strg+C, Strg+V", "kopieren diesen Rahmen zum Weitergeben, und öffnen einen eingefügten Link"},
             {"F1", "zeigt diese Hilfe"},
         }},
        {"Anzahl verändern",
         {
             {"Klick auf eine Anzahl",
              "öffnet „Verändern“: die Anzahl setzen, erhöhen oder verringern; Eingabe ist OK"},
         }},
        {"Bündeln und Entbündeln",
         {
             {"<-- zwischen zwei Feldern", "bündelt zehn markierte Steine zu einem Stein im Feld links daneben: Der "
                                           "Knopf blinkt, bis dieser Stein dort gelegt ist"},
             {"--> zwischen zwei Feldern", "entbündelt einen markierten Stein zu zehn Steinen im Feld rechts "
                                           "daneben: Der Knopf blinkt, bis alle zehn gelegt sind"},
         }},
        {"Teilen und neu anfangen",
         {
             {"Teilen", "zeigt den Link zu diesem Rahmen als QR-Code: mit der Kamera eines Tablets scannen, oder den "
                        "Link kopieren und schicken"},
             {"Neu", "leert den Rahmen; „Zurück“ holt ihn wieder"},
         }},
    };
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

std::string codeKopieren()
{
    return "Code kopieren";
}

std::string codeKopiert()
{
    return "Code kopiert";
}

}  // namespace Texte
