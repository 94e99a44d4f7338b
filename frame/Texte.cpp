// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Texte.h"

#include "Rahmen.h"
#include "Uebersetzen.h"
#include "Veraendern.h"

// Fields are named by the number users count them by, from 1: every sentence that names one takes
// that number, so that each language puts it where its word order wants it.

namespace {

// Apply this once, where the number goes into a sentence: index 0 becomes "Feld 1". Calls into
// Rahmen keep the index from 0.
int nummer(int feld)
{
    return feld + 1;
}

// The waiting move's target and the stones it still needs.
std::string warten(const Rahmen& rahmen)
{
    // The count is used twice: trn picks the sentence by it and einsetzen writes it into %1$d.
    // With 3 stones missing and target index 1, the German is "wartet: noch 3 Steine in Feld 2";
    // with 1 missing it is the "Stein" sentence.
    const int fehlt = rahmen.FehlendeSteine();
    return einsetzen(trn("wartet: noch %1$d Stein in Feld %2$d", "wartet: noch %1$d Steine in Feld %2$d", fehlt), fehlt,
                     nummer(rahmen.ZielFeld()));
}

}  // namespace

namespace Texte {

// Cells are numbered through all fields, kSteine to a field, so the quotient is the field and the
// remainder the place in it; both are then counted from 1. With a hundred cells to a field, index
// 104 gives field index 1 and place 4, so "Feld 2, Stein 5".
std::string steinName(int index)
{
    // TRANSLATORS: a cell's name: its field, and its place in the field, empty or not.
    return einsetzen(tr("Feld %1$d, Stein %2$d"), nummer(index / Rahmen::kSteine), (index % Rahmen::kSteine) + 1);
}

std::string steinZustand(Belegung belegung)
{
    // Emptiness is asked first, so an empty cell is called "leer" whatever its colour and mark
    // hold.
    if (belegung.leer())
        return tr("leer");
    if (belegung.farbe == 1)
        return belegung.markiert ? tr("gelber Stein, markiert") : tr("gelber Stein");
    if (belegung.farbe == 2)
        return belegung.markiert ? tr("blauer Stein, markiert") : tr("blauer Stein");
    // Any other colour value still gets a name, just without a colour.
    return belegung.markiert ? tr("Stein, markiert") : tr("Stein");
}

// The separator is itself a translated pattern, and the inserted name and state aren't searched
// for placeholders again. In German the result reads like "Feld 1, Stein 5, gelber Stein,
// markiert".
std::string stein(int index, Belegung belegung)
{
    // TRANSLATORS: a cell's name ("Feld 1, Stein 5"), then what lies in it ("gelber Stein").
    return einsetzen(trc("Name, Zustand", "%1$s, %2$s"), steinName(index), steinZustand(belegung));
}

std::string brett()
{
    // Looked up anew at each call, as with the other tr texts here: a string kept from before
    // Sprachen::waehlen stays in the earlier language, so a caller must ask again after a change.
    return tr("Steine");
}

std::string aktionLegen()
{
    return tr("Stein legen oder wegnehmen");
}

std::string aktionLegenHinweis()
{
    // TRANSLATORS: "Feld" here is the cell, one of a field's hundred.
    return tr("legt einen Stein in das leere Feld oder nimmt den Stein weg");
}

std::string aktionMarkieren()
{
    return tr("Markieren");
}

std::string aktionMarkierenHinweis()
{
    return tr("markiert den Stein oder hebt die Markierung auf");
}

std::string aktionDruecken()
{
    return tr("Drücken");
}

std::string aktionWaehlen()
{
    return tr("Wählen");
}

std::string seiteBrowserZuAlt()
{
    // The German text is the key the catalogues are searched by. Even a changed comma makes a new
    // key, and until a catalogue has it, the German stands in and ohneUebersetzung() counts it.
    return tr("Diese Seite braucht einen neueren Browser: Safari ab 15.4, Chrome oder Edge ab 90, Firefox ab 115.");
}

std::string seiteNichtGeladen()
{
    return tr("Die Seite konnte nicht vollständig geladen werden – bitte neu laden.");
}

std::string seiteLaedtNoch()
{
    return tr("Die Seite lädt noch. Wenn der Rahmen nicht bald bereit ist, bitte neu laden.");
}

std::string seiteNeuLaden()
{
    return tr("Neu laden");
}

std::string keinBrettLink()
{
    // The compiler joins the two literals before tr sees them, so they form one key. The blank at
    // the end of the first belongs to that key and keeps "so," and "wie" apart.
    return tr("Dieser Link ist nicht vollständig, darum ist der Rahmen leer. Bitte den ganzen Link öffnen, genau so, "
              "wie er geschickt wurde.");
}

std::string keinBrettEingefuegt()
{
    return tr("Im eingefügten Text steht kein ganzer Link zu einem Rahmen. Bitte den ganzen Link kopieren und noch "
              "einmal einfügen.");
}

std::string leiste()
{
    return tr("Teilen, neu, Hilfe");
}

std::string teilen()
{
    return tr("Teilen");
}

std::string teilenHinweis()
{
    return tr("zeigt den Link zu diesem Rahmen als QR-Code, zum Scannen, Kopieren und Weitergeben");
}

std::string neu()
{
    return tr("Neu");
}

std::string neuHinweis()
{
    // The quoted word is the name zurueck() gives its button. If one changes, the other must too,
    // here and in the translations, or the hint names a button nobody can find.
    return tr("leert den Rahmen; „Zurück“ holt ihn wieder");
}

std::string hilfe()
{
    return tr("Hilfe");
}

std::string hilfeHinweis()
{
    return tr("zeigt, wie der Steinrahmen bedient wird (F1)");
}

std::string sprache()
{
    return tr("Sprache");
}

std::string spracheHinweis()
{
    return tr("wählt die Sprache, in der der Steinrahmen schreibt und spricht");
}

std::string geleert()
{
    return tr("Der Rahmen ist jetzt leer.");
}

std::string zurueck()
{
    return tr("Zurück");
}

std::string zurueckHinweis()
{
    return tr("holt die Steine von eben zurück");
}

std::string teilenErklaerung()
{
    return tr("Mit der Kamera eines Tablets scannen: Es öffnet diesen Rahmen, so wie er jetzt ist.");
}

std::string qrCode()
{
    return tr("QR-Code des Links zu diesem Rahmen");
}

std::string linkBeschriftung()
{
    return tr("Link zu diesem Rahmen:");
}

std::string linkKopieren()
{
    return tr("Link kopieren");
}

std::string linkKopiert()
{
    return tr("Link kopiert");
}

std::string weitergeben()
{
    return tr("Weitergeben …");
}

std::string codeBeschriftung()
{
    return tr("Code dieses Rahmens:");
}

// The parameters go from the file inwards to the key, but the sentence names the key first, so
// einsetzen gets them in reverse. All three are strings, and a swap would compile unnoticed. For
// file "d", section "a" and key "k" the German says "als k= im Abschnitt [a] der Datei d".
std::string ohneSeite(const std::string& datei, const std::string& abschnitt, const std::string& schluessel)
{
    // TRANSLATORS: %1$s is a setting's key, %2$s its section and %3$s the settings file, as written there.
    return einsetzen(tr("Einen Link und einen QR-Code zeigt der Steinrahmen, sobald die Adresse der Seite eingetragen "
                        "ist: als %1$s= im Abschnitt [%2$s] der Datei %3$s."),
                     schluessel, abschnitt, datei);
}

// Each section is a heading with its rows, and each row pairs what the user does with what comes
// of it. Nothing ties these sentences to the code they describe, so a changed key or click, for
// example in Tastatur, needs its row changed by hand. Texts repeated word for word, such as "Neu"
// and its explanation, share their catalogue entries with neu() and neuHinweis().
std::vector<HilfeAbschnitt> hilfeAbschnitte()
{
    return {
        {tr("Mit der Maus"),
         {
             {tr("Linksklick auf ein Kästchen"), tr("legt einen Stein in der gewählten Farbe, oder nimmt ihn weg")},
             {tr("Rechtsklick auf einen Stein"), tr("markiert ihn mit „X“, oder hebt die Markierung auf")},
             {tr("Maus bewegen, Strg gedrückt"),
              tr("legt oder nimmt einen Stein in jedem Kästchen, über das sie fährt")},
             {tr("Maus bewegen, Umschalt gedrückt"),
              tr("markiert jeden Stein, über den sie fährt, oder hebt die Markierung auf")},
             {tr("▲ oder ▼ neben einer Anzahl"), tr("legt einen Stein nach dem höchsten, oder nimmt den höchsten weg")},
             {tr("Gelb oder Blau oben"), tr("wählt die Farbe der neuen Steine")},
         }},
        {tr("Mit dem Finger"),
         {
             {tr("Tippen"), tr("wie ein Linksklick")},
             {tr("Eine halbe Sekunde halten"),
              tr("markiert den Stein, oder hebt die Markierung auf, wie ein Rechtsklick")},
             {tr("Über die Kästchen ziehen"),
              tr("legt oder nimmt einen Stein in jedem Kästchen, wie die Maus mit Strg")},
             {tr("Halten, dann weiterziehen"), tr("markiert jeden Stein auf dem Weg, wie die Maus mit Umschalt")},
         }},
        {tr("Mit den Tasten"),
         {
             {tr("Tab, Umschalt+Tab"), tr("gehen von Knopf zu Knopf; die Kästchen sind ein Halt")},
             {tr("Pfeiltasten"), tr("bewegen den Fokus über die Kästchen")},
             {tr("Leertaste oder Eingabe"), tr("legt einen Stein, oder nimmt ihn weg")},
             {tr("Umschalt+F10 oder Menütaste"), tr("markiert den Stein, oder hebt die Markierung auf")},
             {tr("Strg oder Umschalt mit Pfeiltaste"), tr("legt, nimmt oder markiert im nächsten Kästchen")},
             {tr("Rücktaste"), tr("löscht die markierten Steine des Feldes, in das zuletzt geklickt wurde")},
             {tr("Strg+C, Strg+V"), tr("kopieren diesen Rahmen zum Weitergeben, und öffnen einen eingefügten Link")},
             {tr("F1"), tr("zeigt diese Hilfe")},
         }},
        {tr("Anzahl verändern"),
         {
             {tr("Klick auf eine Anzahl"),
              tr("öffnet „Verändern“: die Anzahl setzen, erhöhen oder verringern; Eingabe ist OK")},
         }},
        {tr("Bündeln und Entbündeln"),
         {
             {tr("<-- zwischen zwei Feldern"),
              tr("bündelt zehn markierte Steine zu einem Stein im Feld links daneben: Der "
                 "Knopf blinkt, bis dieser Stein dort gelegt ist")},
             {tr("--> zwischen zwei Feldern"), tr("entbündelt einen markierten Stein zu zehn Steinen im Feld rechts "
                                                  "daneben: Der Knopf blinkt, bis alle zehn gelegt sind")},
         }},
        {tr("Teilen und neu anfangen"),
         {
             {tr("Teilen"),
              tr("zeigt den Link zu diesem Rahmen als QR-Code: mit der Kamera eines Tablets scannen, oder den "
                 "Link kopieren und schicken")},
             {tr("Neu"), tr("leert den Rahmen; „Zurück“ holt ihn wieder")},
         }},
    };
}

std::string seiteOhneSkript()
{
    return tr(
        "Diese Seite braucht JavaScript. Bitte schalten Sie JavaScript im Browser ein und laden Sie die Seite neu.");
}

std::string ueberschrift()
{
    // The program's name, the same in every language.
    return "Steinrahmen";
}

std::string seiteBeschreibung()
{
    return tr("Stellenwerte lernen: Steine legen, bündeln und entbündeln");
}

std::string fensterTitel()
{
    // The trailing blank is the original window's own.
    return "http://steinrahmen.example.org/ ";
}

std::string verndTitel()
{
    return tr("Verändern");
}

std::string ok()
{
    return tr("OK");
}

std::string schliessen()
{
    return tr("Schließen");
}

std::string zahl(int f, int anzahl)
{
    // "Anzahl 12" bends no noun to the number, so tr is enough where the sentences with "Stein" or
    // "Steine" need trn.
    return einsetzen(tr("Feld %1$d: Anzahl %2$d"), nummer(f), anzahl);
}

std::string zahlHinweis()
{
    return tr("klicken, um die Anzahl zu verändern");
}

std::string mehr(int f)
{
    return einsetzen(tr("Feld %d: ein Stein mehr"), nummer(f));
}

std::string weniger(int f)
{
    return einsetzen(tr("Feld %d: ein Stein weniger"), nummer(f));
}

std::string farbe(int index)
{
    // Selectors count from 0, unlike Belegung's farbe, where steinZustand reads 1 as yellow and 2
    // as blue. A stone's colour passed here unchanged would call yellow blue.
    return index == 0 ? tr("Farbe Gelb") : tr("Farbe Blau");
}

std::string farbeGewaehlt(bool gewaehlt)
{
    return gewaehlt ? tr("gewählt") : tr("nicht gewählt");
}

std::string farbWahl()
{
    return tr("Farbe der neuen Steine");
}

std::string bndln(int index)
{
    // The index is the field the stones leave, and the target is the next higher one: index 0
    // gives "von Feld 1 nach Feld 2". Nothing is checked here, so the caller must pass a field
    // that has such a neighbour.
    return einsetzen(tr("Bündeln von Feld %1$d nach Feld %2$d"), nummer(index), nummer(index + 1));
}

std::string entBndln(int index)
{
    // Unbundling goes the other way, to the next lower field: index 1 gives "von Feld 2 nach Feld
    // 1". Index 0 has no target and must not be passed.
    return einsetzen(tr("Entbündeln von Feld %1$d nach Feld %2$d"), nummer(index), nummer(index - 1));
}

std::string bndlnBeschreibung(const Rahmen& rahmen, int index)
{
    // Asked first, because warten reads the target and the missing stones from the frame and
    // doesn't know the index: its text fits only the button whose move is waiting.
    if (rahmen.BndlnWartet(index))
        return warten(rahmen);
    return einsetzen(tr("zehn markierte Steine aus Feld %1$d werden ein Stein in Feld %2$d"), nummer(index),
                     nummer(index + 1));
}

std::string entBndlnBeschreibung(const Rahmen& rahmen, int index)
{
    if (rahmen.EntBndlnWartet(index))
        return warten(rahmen);
    return einsetzen(tr("ein markierter Stein aus Feld %1$d wird zehn Steine in Feld %2$d"), nummer(index),
                     nummer(index - 1));
}

// Takes the field's index as it is, since beschriftung adds the 1 itself; nummer(f) here would
// count it twice. In German, field 0 and row 0 give "1. Feld  = Anzahl setzen auf". A row outside
// beschriftung's table of signs ends in std::out_of_range from its at(), before the switch is
// reached.
std::string verndZeile(int f, int zeile)
{
    // The name begins with the caption the row shows, so that a child who says what is seen finds it.
    std::string zeichen = Veraendern::beschriftung(f, zeile);
    switch (zeile) {
    // TRANSLATORS: this and the next two are a row's name in the count dialog, after its caption
    // ("1. Feld  ="); the box for the number follows.
    case 0: return zeichen + " " + tr("Anzahl setzen auf");
    case 1: return zeichen + " " + tr("Anzahl erhöhen um");
    case 2: return zeichen + " " + tr("Anzahl verringern um");
    default: return zeichen;
    }
}

std::string ansage(const Ansage& a)
{
    const int von = nummer(a.feld);
    const int nach = nummer(a.ziel);
    switch (a.art) {
    case Ansage::Art::BndlnBegonnen:
        // %2$d stands twice and takes the same value each time: from index 0 to 1 this says
        // "Bündeln von Feld 1 nach Feld 2: lege einen Stein in Feld 2".
        return einsetzen(tr("Bündeln von Feld %1$d nach Feld %2$d: lege einen Stein in Feld %2$d"), von, nach);
    case Ansage::Art::EntBndlnBegonnen:
        return einsetzen(tr("Entbündeln von Feld %1$d nach Feld %2$d: lege zehn Steine in Feld %2$d"), von, nach);
    case Ansage::Art::BndlnVollendet:
        return einsetzen(
            trn("Gebündelt: Feld %1$d hat jetzt %2$d Stein", "Gebündelt: Feld %1$d hat jetzt %2$d Steine", a.anzahl),
            nach, a.anzahl);
    case Ansage::Art::EntBndlnVollendet:
        return einsetzen(
            trn("Entbündelt: Feld %1$d hat jetzt %2$d Stein", "Entbündelt: Feld %1$d hat jetzt %2$d Steine", a.anzahl),
            nach, a.anzahl);
    case Ansage::Art::Gesetzt:
        return einsetzen(trn("Feld %1$d hat jetzt %2$d Stein", "Feld %1$d hat jetzt %2$d Steine", a.anzahl), von,
                         a.anzahl);
    case Ansage::Art::Abgelehnt:
        return einsetzen(tr("Feld %d bleibt unverändert, solange Bündeln oder Entbündeln wartet"), von);
    }
    // The switch has no default, which lets a compiler warn when a new Art gets no sentence. A
    // value without a case ends here as an empty text.
    return {};
}

std::string ansagen(const std::vector<Ansage>& ansagen)
{
    // Grows from the left: the text so far becomes %1$s of the joining pattern and the next event
    // %2$s, so A, B and C become "A. B", then "A. B. C". An empty text marks the first event,
    // which is taken without a separator; an empty list gives an empty string.
    std::string text;
    for (const Ansage& a : ansagen)
        text = text.empty() ? ansage(a) : einsetzen(trc("Ansagen", "%1$s. %2$s"), text, ansage(a));
    return text;
}

std::string codeKopieren()
{
    return tr("Code kopieren");
}

std::string codeKopiert()
{
    return tr("Code kopiert");
}

}  // namespace Texte
