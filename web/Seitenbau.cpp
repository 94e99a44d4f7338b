// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Builds the page's HTML and the frame's style sheet: every control of the frame, showing the model's
// state at the start, written into the page's template where it says <!--RAHMEN-->; each control's
// place from the model's table as a rule of its own (the page's Content-Security-Policy allows no
// style attribute); and the colours of the stones and their "X". The browser draws the whole frame
// from these alone, before any script has run; the script then finds the controls by their ids. Run
// under node when the page is built:
//   seitenbau index.html.in index.html rahmen.css

#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>

#include "Kontrast.h"
#include "Ort.h"
#include "Rahmen.h"
#include "Texte.h"
#include "Veraendern.h"

namespace {

// 15 twips make one CSS pixel at the start size.
int px(int twips)
{
    return twips / 15;
}

std::string html(const std::string& text)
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

// The frame's style sheet: its colours, then one rule per control for its place.
std::ostringstream orte;

std::string css(const Kontrast::Rgb& c)
{
    static constexpr const char* kHex = "0123456789abcdef";
    std::string s = "#";
    for (const int teil : {c.r, c.g, c.b}) {
        s += kHex[(teil >> 4) & 15];
        s += kHex[teil & 15];
    }
    return s;
}

// The page keeps the desktop's default colours, black text on a light button face. A stone takes
// the model's colour, and its "X" the colour that the contrast rule gives it against them.
void farben()
{
    const Kontrast::Rgb text{0, 0, 0};
    const Kontrast::Rgb grund{0xef, 0xef, 0xef};
    orte << ":root{--text:" << css(text) << ";--hintergrund:" << css(grund);
    for (const int d : {1, 2}) {
        const Kontrast::Rgb stein = Kontrast::aus(Rahmen::Farbe(d));
        orte << ";--farbe-" << d << ':' << css(stein) << ";--marke-" << d << ':'
             << css(Kontrast::marke(text, grund, stein));
    }
    orte << "}\n";
}

void platz(const std::string& id, const Twips& t)
{
    orte << '#' << id << "{left:" << px(t.links) << "px;top:" << px(t.oben) << "px;width:" << px(t.breite)
         << "px;height:" << px(t.hoehe) << "px}\n";
}

// An element's opening tag with its id, and its place in the style sheet.
std::string auf(const std::string& tag, const std::string& id, const Twips& t, const std::string& attribute)
{
    platz(id, t);
    return "<" + tag + " id=\"" + id + "\" " + attribute + ">";
}

// The controls in the order of the desktop's focus chain: the colours, the cells, then each field
// from the left with its count, its arrows and the buttons beside it; the count dialog last.
std::string rahmen(const Rahmen& r)
{
    using std::to_string;
    std::ostringstream o;
    o << "<div role=\"radiogroup\" aria-label=\"Farbe der neuen Steine\">";
    for (const int i : {1, 0}) {
        const bool gewaehlt = r.AktuelleFarbe() == ziffer(i + 1);
        o << auf("div", "AktivFarbe_" + to_string(i), Ort::aktivFarbe(i),
                 "class=\"aktiv ort\" role=\"radio\" tabindex=\"0\" aria-label=\"" + Texte::farbe(i)
                     + "\" aria-checked=\"" + (gewaehlt ? "true" : "false") + "\"")
          << html(r.AktivFarbeCaption(i)) << "</div>";
    }
    o << "</div>\n";

    // One grid of 10 rows by 40 columns for assistive tools, field 4 on the left, as the keys walk it.
    // The rows take no room; each cell stands at its own place.
    o << "<div id=\"Brett\" role=\"grid\" aria-label=\"Steine\" tabindex=\"0\">\n";
    for (int z = 0; z < Rahmen::kZeilen; ++z) {
        o << "<div role=\"row\">";
        for (int f = Rahmen::kFelder - 1; f >= 0; --f) {
            for (int c = 0; c < Rahmen::kSpalten; ++c) {
                const auto p = static_cast<std::size_t>(Rahmen::kSpalten * z + c);
                const int i = Rahmen::kSteine * f + int(p);
                o << auf("div", "Stein_" + to_string(i), Ort::stein(f, z, c),
                         "class=\"stein ort\" role=\"gridcell\" data-index=\"" + to_string(i) + "\" aria-label=\""
                             + Texte::stein(i, r.FeldInhalt(f)[p], r.FeldFarben(f)[p]) + "\"")
                  << "</div>";
            }
        }
        o << "</div>\n";
    }
    o << "</div>\n";

    // A button's name, its description, and that a change of its caption is announced.
    const auto knopf = [](const std::string& name, const std::string& beschreibung) {
        return "type=\"button\" class=\"pfeil ort\" aria-live=\"polite\" aria-label=\"" + name
               + "\" aria-description=\"" + beschreibung + "\"";
    };
    for (int f = Rahmen::kFelder - 1; f >= 0; --f) {
        o << auf("div", "Zahl_" + to_string(f), Ort::zahl(f),
                 "class=\"zahl ort\" role=\"button\" tabindex=\"0\" aria-live=\"polite\" aria-description=\""
                     + Texte::zahlHinweis() + "\" aria-label=\"" + Texte::zahl(f, r.FeldAnzahl(f)) + "\"")
          << r.FeldAnzahl(f) << "</div>";
        o << auf("div", "MehrWeniger_" + to_string(f), Ort::mehrWeniger(f), "class=\"mehrweniger ort\"")
          << "<button type=\"button\" id=\"MehrWeniger_" << f << "_auf\" class=\"auf\" aria-label=\"" << Texte::mehr(f)
          << "\">\u25B2</button>"
          << "<button type=\"button\" id=\"MehrWeniger_" << f << "_ab\" class=\"ab\" aria-label=\"" << Texte::weniger(f)
          << "\">\u25BC</button></div>";
        if (f > 0) {
            o << auf("button", "EntBndln_" + to_string(f), Ort::entBndln(f),
                     knopf(Texte::entBndln(f), Texte::entBndlnBeschreibung(r, f)))
              << html(r.EntBndlnCaption(f)) << "</button>";
            o << auf("button", "Bndln_" + to_string(f - 1), Ort::bndln(f - 1),
                     knopf(Texte::bndln(f - 1), Texte::bndlnBeschreibung(r, f - 1)))
              << html(r.BndlnCaption(f - 1)) << "</button>";
        }
        o << "\n";
    }

    // The count dialog, over the frame's middle, where the desktop places a new dialog; the boxes
    // first, as the desktop's Tab order has them.
    constexpr int kTitelHoehe = 22;
    orte << "#Veraendern{left:" << (px(Ort::fenster.breite) - px(Ort::vernd.breite) + 1) / 2
         << "px;top:" << (px(Ort::fenster.hoehe) - px(Ort::vernd.hoehe) - kTitelHoehe + 1) / 2 << "px}\n"
         << "#VerndForm{width:" << px(Ort::vernd.breite) << "px;height:" << px(Ort::vernd.hoehe) << "px}\n";
    o << "<dialog id=\"Veraendern\" aria-labelledby=\"VerndTitel\">"
      << "<div class=\"titel\"><span id=\"VerndTitel\">Verändern</span>"
      << "<button type=\"button\" id=\"VerndSchliessen\" aria-label=\"Schließen\">×</button></div>"
      << "<form id=\"VerndForm\" class=\"inhalt\" method=\"dialog\">";
    for (int z = 0; z < Veraendern::kZeilen; ++z)
        o << auf("input", "VerndAnz_" + to_string(z), Ort::verndAnz(z),
                 "type=\"text\" class=\"vernd-anz ort\" autocomplete=\"off\" spellcheck=\"false\"");
    for (int z = 0; z < Veraendern::kZeilen; ++z) {
        o << auf("input", "VerndOpt_" + to_string(z), Ort::verndOpt(z),
                 "type=\"radio\" name=\"VerndOpt\" class=\"vernd-opt ort\"");
        o << auf("label", "VerndOp_" + to_string(z), Ort::verndOp(z),
                 "for=\"VerndAnz_" + to_string(z) + "\" class=\"vernd-op ort\"")
          << "</label>";
    }
    o << auf("button", "VerndOK", Ort::verndOK, "type=\"button\" class=\"ort\"") << "OK</button>";
    o << "</form></dialog>\n";
    return o.str();
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::cerr << "usage: seitenbau TEMPLATE PAGE STYLESHEET\n";
        return 2;
    }
    std::ifstream ein(argv[1]);
    const std::string vorlage{std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
    const std::string marke = "<!--RAHMEN-->";
    const std::size_t stelle = vorlage.find(marke);
    if (!ein || stelle == std::string::npos) {
        std::cerr << "seitenbau: " << argv[1] << " has no " << marke << "\n";
        return 1;
    }
    Rahmen r;
    r.Form_Load();
    farben();
    std::ofstream seite(argv[2]);
    seite << vorlage.substr(0, stelle) << rahmen(r) << vorlage.substr(stelle + marke.size());
    std::ofstream stil(argv[3]);
    stil << "/* The frame's colours, and where each control stands at the start size, from the model; made when the\n"
            "   page is built. */\n"
         << orte.str();
    return seite && stil ? 0 : 1;
}
