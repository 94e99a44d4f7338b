// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <vector>

#include "Ansage.h"
#include "Belegung.h"
#include "HilfeAbschnitt.h"

class Rahmen;

// Every word of the frame and of what stands beside it, in the language the frame speaks now
// (Sprachen): one set of words for the desktop window and the web page, and for screen readers. Fields and cells are
// counted from 1, as users count them.
namespace Texte {

// A cell's name: its field and its place in the field.
std::string steinName(int index);
// What lies in a cell.
std::string steinZustand(Belegung belegung);
// Both at once, as the web page gives a grid cell one label.
std::string stein(int index, Belegung belegung);
// The cells as a whole, and what a screen reader's two actions on a cell are called and do.
std::string brett();
std::string aktionLegen();
std::string aktionLegenHinweis();
std::string aktionMarkieren();
std::string aktionMarkierenHinweis();
// The press action of a count (a button) and of a colour selector (a choice).
std::string aktionDruecken();
std::string aktionWaehlen();

// What the web page says in place of the frame when it can't run: on a browser older than those it
// is made for, after a file failed to load or its start failed, and with JavaScript turned off.
std::string seiteBrowserZuAlt();
std::string seiteNichtGeladen();
std::string seiteOhneSkript();
// Said beside the frame when it is still not ready some seconds after it was drawn, with a button
// that loads the page again.
std::string seiteLaedtNoch();
std::string seiteNeuLaden();
// Said beside the frame when a link it was opened with, or what was pasted, holds no board it can
// show: each says what to do.
std::string keinBrettLink();
std::string keinBrettEingefuegt();

// The bar beside the frame: its name, and each button's name and what it does.
std::string leiste();
std::string teilen();
std::string teilenHinweis();
std::string neu();
std::string neuHinweis();
std::string hilfe();
std::string hilfeHinweis();
// The language menu in the bar, and what it does.
std::string sprache();
std::string spracheHinweis();
// Said beside the frame after Neu until the board changes, with the button that brings the board
// back.
std::string geleert();
std::string zurueck();
std::string zurueckHinweis();
// The share panel: what the QR code is for, its name for a screen reader, the link's caption, the
// copy button and what it says once it has copied, and the system's share sheet.
std::string teilenErklaerung();
std::string qrCode();
std::string linkBeschriftung();
std::string linkKopieren();
std::string linkKopiert();
std::string weitergeben();
// Where no page address is known, the panel shows the board's code under this caption, and says
// in one sentence where a school sets the address: the key `schluessel` in the section `abschnitt`
// of the settings file `datei`.
std::string codeBeschriftung();
std::string ohneSeite(const std::string& datei, const std::string& abschnitt, const std::string& schluessel);
// How the frame is worked, part by part.
std::vector<HilfeAbschnitt> hilfeAbschnitte();

// The program's name, as the web page's heading gives it to a screen reader's heading navigation.
std::string ueberschrift();
// What the program is for, as the web page tells search engines and link previews.
std::string seiteBeschreibung();
// The main window's title, the count dialog's title and its close button.
std::string fensterTitel();
std::string verndTitel();
std::string ok();
std::string schliessen();

std::string zahl(int feld, int anzahl);
// What a click on a count does.
std::string zahlHinweis();
std::string mehr(int feld);
std::string weniger(int feld);
// The colour selector `index`: 0 yellow, 1 blue.
std::string farbe(int index);
std::string farbeGewaehlt(bool gewaehlt);
// The two selectors as one group.
std::string farbWahl();

std::string bndln(int index);
std::string entBndln(int index);
// What the button does, or how many stones it still waits for.
std::string bndlnBeschreibung(const Rahmen& rahmen, int index);
std::string entBndlnBeschreibung(const Rahmen& rahmen, int index);

// A row of the count dialog for field `feld`: 0 sets, 1 raises, 2 lowers.
std::string verndZeile(int feld, int zeile);

// What a screen reader is told of an event, and of several at once, in their order.
std::string ansage(const Ansage& ansage);
std::string ansagen(const std::vector<Ansage>& ansagen);

// The desktop's share panel where it shows the board's code, not a link: its copy button, and what
// it says once it has copied.
std::string codeKopieren();
std::string codeKopiert();

}  // namespace Texte
