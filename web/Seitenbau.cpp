// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Builds the page's HTML and the frame's style sheet: every control of the frame, showing the model's
// state at the start, written into the page's template where it says <!--RAHMEN-->; each control's
// place from the model's table (the page's Content-Security-Policy allows no style attribute), the
// cells' places as a few rules by field, row and column; and the colours of the stones and their
// "X". The browser draws the whole frame from these alone, before any script has run; the script
// then finds the controls by their ids. Run under node when the page is built:
//   seitenbau index.html.in index.html rahmen.css
// The template says <!--TITEL--> where the window title goes, <!--BESCHREIBUNG--> where the page's
// description goes, <!--UEBERSCHRIFT--> where the page's heading goes, and <!--ZU_ALT-->,
// <!--NICHT_GELADEN-->, <!--LAEDT_NOCH-->, <!--NEU_LADEN--> and <!--OHNE_SKRIPT--> where the page's
// words for a start that failed or stalls go, and <!--LEISTE--> where the bar above the frame goes,
// with its notices and its panels.

#include <algorithm>
#include <array>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Kontrast.h"
#include "Ort.h"
#include "Rahmen.h"
#include "SeitenWorte.h"
#include "Sprachen.h"
#include "Texte.h"
#include "Veraendern.h"

namespace {

using std::to_string;

std::string escape(std::string_view text)
{
    return SeitenWorte::escape(text);
}

// The table of the page's words, each taken where its element is written: every one that names an
// element by its id exactly once.
class Worte {
public:
    Worte()
        : worte_(SeitenWorte::alle()),
          genommen_(worte_.size(), 0)
    {
    }

    // The element's text, escaped, or its content where the table gives it as HTML.
    std::string text(std::string_view ort, std::string_view attribut = "") { return wert(ort, attribut, true); }
    std::string inhalt(std::string_view ort) { return wert(ort, "html", false); }
    // The attribute with its word.
    std::string attribut(std::string_view ort, std::string_view name)
    {
        return " " + std::string(name) + "=\"" + wert(ort, name, true) + "\"";
    }
    // Every element the table names by its id taken once: the page shows no word the table does not
    // give, and the table names no place the page lacks.
    bool alleGenommen() const
    {
        for (std::size_t i = 0; i < worte_.size(); ++i)
            if (worte_[i].ort.starts_with('#') && genommen_[i] != 1) {
                std::cerr << "seitenbau: " << worte_[i].ort << " " << worte_[i].attribut << " taken " << genommen_[i]
                          << " times\n";
                return false;
            }
        return true;
    }

private:
    std::string wert(std::string_view ort, std::string_view attribut, bool escaped)
    {
        for (std::size_t i = 0; i < worte_.size(); ++i)
            if (worte_[i].ort == ort && worte_[i].attribut == attribut) {
                ++genommen_[i];
                return escaped ? escape(worte_[i].text) : worte_[i].text;
            }
        throw std::runtime_error("no word for " + std::string(ort) + " " + std::string(attribut));
    }

    std::vector<SeitenWorte::Wort> worte_;
    std::vector<int> genommen_;
};

Worte& worte()
{
    static Worte w;
    return w;
}

// The page without the template's comments, which are for its readers: a first visit takes 600 bytes
// fewer of it. The licence's comments stay.
std::string ohneKommentare(const std::string& html)
{
    std::string s;
    std::size_t bis = 0;
    for (std::size_t von = html.find("<!--"); von != std::string::npos; von = html.find("<!--", bis)) {
        const std::size_t ende = html.find("-->", von);
        if (ende == std::string::npos)
            break;
        const bool lizenz = html.compare(von, 10, "<!-- SPDX-") == 0;
        s += html.substr(bis, von - bis);
        if (lizenz)
            s += html.substr(von, ende + 3 - von);
        bis = ende + 3;
        // The line a comment stood on alone goes with it.
        if (!lizenz && bis < html.size() && html[bis] == '\n' && (von == 0 || html[von - 1] == '\n'))
            ++bis;
    }
    return s + html.substr(bis);
}

// One attribute, its value always escaped.
std::string attr(std::string_view name, std::string_view wert)
{
    return " " + std::string(name) + "=\"" + escape(wert) + "\"";
}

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

// A length at the start size, in pixels, scaled by the factor that the page's script sets (--s).
std::string skaliert(int pixel)
{
    return "calc(var(--s) * " + to_string(pixel) + "px)";
}
std::string skaliertTwips(int twips)
{
    return skaliert(Ort::pixel(twips));
}

// A box's width or height: it reaches one line's width (--linie) past its last pixel scaled, as the
// desktop's controls do. Boxes that overlap by their one-pixel border in the table so share one line
// at every scale, and a border is never thinner than a pixel, which a scaled one would be below the
// start size, where an engine may round it away.
std::string ausdehnung(int pixel)
{
    return "calc(var(--s) * " + to_string(pixel - 1) + "px + var(--linie))";
}
std::string ausdehnungTwips(int twips)
{
    return ausdehnung(Ort::pixel(twips));
}

// The page and its style sheet, written side by side.
class Seite {
public:
    explicit Seite(const Rahmen& r)
        : r_(r)
    {
    }

    bool bauen();
    std::string html() const { return html_.str(); }
    std::string stil() const { return stil_.str(); }

private:
    void farben();
    void groessen();
    void platz(const std::string& id, const Twips& t);
    // An element's opening tag with its id and attributes, and its place in the style sheet.
    void auf(const std::string& tag, const std::string& id, const Twips& t, const std::string& attribute);
    void farbwahl();
    bool zellen();
    void felder();
    void dialog();

    const Rahmen& r_;
    std::ostringstream html_;
    std::ostringstream stil_;
};

// The page keeps the desktop's default colours, black text on a light button face. A stone takes
// the model's colour, and its "X" the colour that the contrast rule gives it against them.
void Seite::farben()
{
    const Kontrast::Rgb text{0, 0, 0};
    const Kontrast::Rgb grund{0xef, 0xef, 0xef};
    stil_ << ":root{--text:" << css(text) << ";--hintergrund:" << css(grund);
    for (const int d : {1, 2}) {
        const Kontrast::Rgb stein = Kontrast::aus(Rahmen::Farbe(d));
        stil_ << ";--farbe-" << d << ':' << css(stein) << ";--marke-" << d << ':'
              << css(Kontrast::marke(text, grund, stein));
    }
    stil_ << "}\n";
}

// The frame's size, the spin buttons' split, their arrows' targets and the dialog's title bar, from
// the model's table. The frame's start size stands as its own rule, where the page's tests read it.
void Seite::groessen()
{
    const int breite = Ort::pixel(Ort::fenster.breite);
    const int hoehe = Ort::pixel(Ort::fenster.hoehe);
    // The band along the frame's top that holds no control but the colour selectors in its middle:
    // the bar above the frame may stand in it, right of them, and the frame keeps its place.
    int frei = hoehe;
    for (int f = 0; f < Rahmen::kFelder; ++f) {
        for (const Twips& t : {Ort::stein(f, 0, 0), Ort::zahl(f), Ort::mehrWeniger(f)})
            frei = std::min(frei, Ort::pixel(t.oben));
        if (f > 0)
            frei = std::min({frei, Ort::pixel(Ort::bndln(f - 1).oben), Ort::pixel(Ort::entBndln(f).oben)});
    }
    stil_ << "#Steinrahmen{--breite:" << breite << ";--hoehe:" << hoehe << "}\n#Steinrahmen{--frei-oben:" << frei
          << ";--finger:" << Ort::kFingerPixel << ";width:" << skaliert(breite) << ";height:" << skaliert(hoehe)
          << "}\n";
    const int pfeil = Ort::pixel(Ort::mehrWeniger(0).hoehe);
    const int oben = Ort::mehrWenigerOben(pfeil);
    // The arrows in two rows that part at the split; the up arrow reaches its border's width past it.
    // Where a finger lands on an arrow: a square reaching right of it and away from the seam, which
    // stays where the two rows meet. Placed in the spin buttons' box, which has no border of its own
    // to be counted in or not, as engines differ in a button's.
    const int ziel = Ort::kPfeilZielPixel;
    stil_ << ".mehrweniger{display:grid;grid-template-rows:" << skaliert(oben)
          << " auto}.mehrweniger .auf{height:" << ausdehnung(oben)
          << "}.mehrweniger .ab{height:" << ausdehnung(pfeil - oben) << "}\n";
    stil_ << ".mehrweniger button::before{content:\"\";position:absolute;left:0;width:" << skaliert(ziel)
          << ";height:" << skaliert(ziel) << "}.mehrweniger .auf::before{top:" << skaliert(oben - ziel)
          << "}.mehrweniger .ab::before{top:" << skaliert(oben) << "}\n";
    stil_ << "#Veraendern .titel{height:" << skaliert(Ort::kTitelleistePixel) << "}\n";
    stil_ << "#Veraendern{left:" << skaliert((breite - Ort::pixel(Ort::vernd.breite) + 1) / 2)
          << ";top:" << skaliert((hoehe - Ort::pixel(Ort::vernd.hoehe) - Ort::kTitelleistePixel + 1) / 2)
          << "}\n#VerndForm{width:" << skaliertTwips(Ort::vernd.breite) << ";height:" << skaliertTwips(Ort::vernd.hoehe)
          << "}\n";
}

void Seite::platz(const std::string& id, const Twips& t)
{
    stil_ << '#' << id << "{left:" << skaliertTwips(t.links) << ";top:" << skaliertTwips(t.oben)
          << ";width:" << ausdehnungTwips(t.breite) << ";height:" << ausdehnungTwips(t.hoehe) << "}\n";
}

void Seite::auf(const std::string& tag, const std::string& id, const Twips& t, const std::string& attribute)
{
    platz(id, t);
    html_ << '<' << tag << attr("id", id) << attribute << '>';
}

void Seite::farbwahl()
{
    html_ << "<div" << attr("id", "FarbWahl") << attr("role", "radiogroup")
          << worte().attribut("#FarbWahl", "aria-label") << '>';
    for (const int i : {1, 0}) {
        const bool gewaehlt = r_.AktuelleFarbe() == ziffer(i + 1);
        auf("div", "AktivFarbe_" + to_string(i), Ort::aktivFarbe(i),
            attr("class", "aktiv ort") + attr("role", "radio") + attr("tabindex", "0")
                + worte().attribut("#AktivFarbe_" + to_string(i), "aria-label")
                + attr("aria-checked", gewaehlt ? "true" : "false"));
        html_ << escape(r_.AktivFarbeCaption(i)) << "</div>";
    }
    html_ << "</div>\n";
}

// One grid of 10 rows by 40 columns for assistive tools, field 4 on the left, as the keys walk it.
// The rows take no room; each cell stands at its place: the left of its field, moved by its column,
// and the top of its row. False when the table's cells do not stand in such a grid.
bool Seite::zellen()
{
    const Twips erste = Ort::stein(0, 0, 0);
    for (int f = 0; f < Rahmen::kFelder; ++f)
        stil_ << ".sf" << f << "{left:" << skaliertTwips(Ort::stein(f, 0, 0).links) << "}";
    for (int c = 0; c < Rahmen::kSpalten; ++c)
        stil_ << ".ss" << c
              << "{margin-left:" << skaliert(Ort::pixel(Ort::stein(0, 0, c).links) - Ort::pixel(erste.links)) << "}";
    for (int z = 0; z < Rahmen::kZeilen; ++z)
        stil_ << ".sz" << z << "{top:" << skaliertTwips(Ort::stein(0, z, 0).oben) << "}";
    stil_ << "\n.stein{width:" << ausdehnungTwips(erste.breite) << ";height:" << ausdehnungTwips(erste.hoehe) << "}\n";

    html_ << "<div" << attr("id", "Brett") << attr("role", "grid") << worte().attribut("#Brett", "aria-label")
          << attr("tabindex", "0") << ">\n";
    bool gitter = true;
    for (int z = 0; z < Rahmen::kZeilen; ++z) {
        html_ << "<div" << attr("role", "row") << '>';
        for (int f = Rahmen::kFelder - 1; f >= 0; --f) {
            for (int c = 0; c < Rahmen::kSpalten; ++c) {
                const Twips t = Ort::stein(f, z, c);
                gitter = gitter
                         && Ort::pixel(t.links)
                                == Ort::pixel(Ort::stein(f, 0, 0).links) + Ort::pixel(Ort::stein(0, 0, c).links)
                                       - Ort::pixel(erste.links)
                         && Ort::pixel(t.oben) == Ort::pixel(Ort::stein(0, z, 0).oben);
                const int i = Rahmen::kSteine * f + Rahmen::kSpalten * z + c;
                html_ << "<div" << attr("id", "Stein_" + to_string(i))
                      << attr("class", "stein ort sf" + to_string(f) + " ss" + to_string(c) + " sz" + to_string(z))
                      << attr("role", "gridcell") << attr("aria-label", Texte::stein(i, r_.BelegungAn(i))) << "></div>";
            }
        }
        html_ << "</div>\n";
    }
    html_ << "</div>\n";
    return gitter;
}

// Each field from the left with its count, its arrows and the buttons beside it. A control's
// description stands in a hidden element that it names (aria-describedby): WebKit gives a screen
// reader no aria-description.
void Seite::felder()
{
    const std::string hinweis = "Beschreibung_Zahl";
    html_ << "<span" << attr("id", hinweis) << " hidden>" << worte().text("#" + hinweis) << "</span>\n";
    const auto knopf = [this](const std::string& id, const Twips& t, const std::string& beschreibung,
                              const std::string& caption) {
        const std::string beschrieben = "Beschreibung_" + id;
        auf("button", id, t,
            attr("type", "button") + attr("class", "pfeil ort") + worte().attribut("#" + id, "aria-label")
                + attr("aria-describedby", beschrieben));
        html_ << escape(caption) << "</button><span" << attr("id", beschrieben) << " hidden>" << escape(beschreibung)
              << "</span>";
    };
    for (int f = Rahmen::kFelder - 1; f >= 0; --f) {
        auf("div", "Zahl_" + to_string(f), Ort::zahl(f),
            attr("class", "zahl ort") + attr("role", "button") + attr("tabindex", "0")
                + attr("aria-describedby", hinweis) + attr("aria-label", Texte::zahl(f, r_.FeldAnzahl(f))));
        html_ << r_.FeldAnzahl(f) << "</div>";
        const std::string mw = "MehrWeniger_" + to_string(f);
        auf("div", mw, Ort::mehrWeniger(f), attr("class", "mehrweniger ort"));
        html_ << "<button" << attr("type", "button") << attr("id", mw + "_auf") << attr("class", "auf")
              << worte().attribut("#" + mw + "_auf", "aria-label") << ">\u25B2</button>"
              << "<button" << attr("type", "button") << attr("id", mw + "_ab") << attr("class", "ab")
              << worte().attribut("#" + mw + "_ab", "aria-label") << ">\u25BC</button></div>";
        if (f > 0) {
            knopf("EntBndln_" + to_string(f), Ort::entBndln(f), Texte::entBndlnBeschreibung(r_, f),
                  r_.EntBndlnCaption(f));
            knopf("Bndln_" + to_string(f - 1), Ort::bndln(f - 1), Texte::bndlnBeschreibung(r_, f - 1),
                  r_.BndlnCaption(f - 1));
        }
        html_ << "\n";
    }
}

// The count dialog, over the frame's middle, where the desktop places a new dialog; the boxes first,
// as the desktop's Tab order has them.
void Seite::dialog()
{
    html_ << "<dialog" << attr("id", "Veraendern") << worte().attribut("#Veraendern", "dir")
          << attr("aria-labelledby", "VerndTitel") << '>' << "<div" << attr("class", "titel") << "><span"
          << attr("id", "VerndTitel") << '>' << worte().text("#VerndTitel") << "</span><button"
          << attr("type", "button") << attr("id", "VerndSchliessen")
          << worte().attribut("#VerndSchliessen", "aria-label") << ">\u00D7</button></div>"
          << "<form" << attr("id", "VerndForm") << attr("class", "inhalt") << attr("method", "dialog") << '>';
    for (int z = 0; z < Veraendern::kZeilen; ++z)
        auf("input", "VerndAnz_" + to_string(z), Ort::verndAnz(z),
            attr("type", "text") + attr("class", "vernd-anz ort") + attr("autocomplete", "off")
                + attr("spellcheck", "false"));
    for (int z = 0; z < Veraendern::kZeilen; ++z) {
        auf("input", "VerndOpt_" + to_string(z), Ort::verndOpt(z),
            attr("type", "radio") + attr("name", "VerndOpt") + attr("class", "vernd-opt ort"));
        auf("label", "VerndOp_" + to_string(z), Ort::verndOp(z),
            attr("for", "VerndAnz_" + to_string(z)) + attr("class", "vernd-op ort"));
        html_ << "</label>";
    }
    auf("button", "VerndOK", Ort::verndOK, attr("type", "button") + attr("class", "ort"));
    html_ << worte().text("#VerndOK") << "</button></form></dialog>\n";
}

bool Seite::bauen()
{
    stil_ << "/* The frame's colours, and where each control stands at the start size, from the model; made "
             "when the\n   page is built. */\n";
    farben();
    groessen();
    farbwahl();
    const bool gitter = zellen();
    felder();
    dialog();
    return gitter;
}

// A button of the bar, with its description in the hidden element it names.
std::string leistenKnopf(const std::string& id, const std::string& klasse)
{
    const std::string beschrieben = "Beschreibung_" + id;
    return "<button" + attr("type", "button") + attr("id", id) + attr("class", klasse)
           + attr("aria-describedby", beschrieben) + ">" + worte().text("#" + id) + "</button><span"
           + attr("id", beschrieben) + " hidden>" + worte().text("#" + beschrieben) + "</span>";
}

// A panel's title bar: its heading and its close button.
std::string kopf(const std::string& id, const std::string& schliessen)
{
    return "<div" + attr("class", "kopf") + "><h2" + attr("id", id) + ">" + worte().text("#" + id) + "</h2><button"
           + attr("type", "button") + attr("id", schliessen) + attr("class", "knopf") + ">"
           + worte().text("#" + schliessen) + "</button></div>";
}

// The language menu: each language by its own name, in its own language and direction, the one
// spoken now chosen.
std::string sprachMenue()
{
    std::string h = "<select" + attr("id", "Sprache") + attr("class", "knopf")
                    + worte().attribut("#Sprache", "aria-label") + attr("aria-describedby", "Beschreibung_Sprache")
                    + attr("autocomplete", "off") + ">";
    for (std::size_t i = 0; i < Sprachen::alle().size(); ++i) {
        const Sprachen::Sprache& s = Sprachen::alle()[i];
        h += "<option" + attr("value", s.code) + attr("lang", s.code)
             + (s.rechtsNachLinks ? attr("dir", "rtl") : std::string())
             + (static_cast<int>(i) == Sprachen::aktuelle() ? " selected" : "") + ">" + escape(s.name) + "</option>";
    }
    return h + "</select><span" + attr("id", "Beschreibung_Sprache") + " hidden>"
           + worte().text("#Beschreibung_Sprache") + "</span>";
}

// The bar above the frame: the notices beside it, the three buttons and the language menu, and the
// two panels they open, share and help. After the frame's controls, so that it comes after them in
// the Tab order.
std::string leiste()
{
    std::ostringstream h;
    h << "<aside" << attr("id", "Leiste") << worte().attribut("#Leiste", "aria-label") << ">\n";
    h << leistenKnopf("Teilen", "knopf");
    h << leistenKnopf("Neu", "knopf");
    h << leistenKnopf("Hilfe", "knopf");
    h << sprachMenue() << "\n";
    // Said as it shows, until the next input: a link, or what was pasted, held no board; and while
    // the board emptied by Neu can still be brought back, with the button that does, next after the
    // bar's in the Tab order.
    h << "<div" << attr("class", "hinweise") << ">";
    h << "<p" << attr("id", "Meldung_KeinBrett") << attr("class", "hinweis") << attr("role", "alert") << " hidden>"
      << worte().text("#Meldung_KeinBrett") << "</p>";
    h << "<p" << attr("id", "Meldung_KeinBrettEingefuegt") << attr("class", "hinweis") << attr("role", "alert")
      << " hidden>" << worte().text("#Meldung_KeinBrettEingefuegt") << "</p>";
    h << "<div" << attr("id", "Meldung_Geleert") << attr("class", "hinweis") << " hidden>";
    h << "<span" << attr("id", "Geleert") << attr("role", "alert") << ">" << worte().text("#Geleert") << "</span> ";
    h << leistenKnopf("Zurueck", "knopf") << "</div></div>\n";

    // The share panel, modal: the link as a QR code, which the script draws, and as text; the buttons
    // that copy and share it show with the script that draws the code.
    h << "<dialog" << attr("id", "TeilenFenster") << attr("class", "fenster") << attr("aria-labelledby", "TeilenTitel")
      << ">" << kopf("TeilenTitel", "TeilenSchliessen");
    h << "<div" << attr("class", "teilen") << "><canvas" << attr("id", "QrCode") << attr("role", "img")
      << worte().attribut("#QrCode", "aria-label") << " hidden></canvas>";
    h << "<div" << attr("class", "teilen-text") << "><p" << attr("id", "TeilenErklaerung") << ">"
      << worte().text("#TeilenErklaerung") << "</p>";
    h << "<p><span" << attr("id", "LinkBeschriftung") << ">" << worte().text("#LinkBeschriftung") << "</span> <span"
      << attr("id", "LinkText") << attr("class", "link-text") << "></span></p>";
    h << "<p><button" << attr("type", "button") << attr("id", "LinkKopieren") << attr("class", "knopf") << " hidden>"
      << worte().text("#LinkKopieren") << "</button> ";
    h << "<button" << attr("type", "button") << attr("id", "Weitergeben") << attr("class", "knopf") << " hidden>"
      << worte().text("#Weitergeben") << "</button> ";
    h << "<span" << attr("role", "status") << "><span" << attr("id", "LinkKopiert") << " hidden>"
      << worte().text("#LinkKopiert") << "</span></span></p></div></div></dialog>\n";

    // The help, beside the frame and not modal: each part a heading and its rows, scrolled where it
    // does not fit.
    h << "<dialog" << attr("id", "HilfeFenster") << attr("class", "fenster") << attr("aria-labelledby", "HilfeTitel")
      << ">" << kopf("HilfeTitel", "HilfeSchliessen");
    h << "<div" << attr("id", "HilfeInhalt") << attr("class", "hilfe") << attr("tabindex", "0") << ">"
      << worte().inhalt("#HilfeInhalt");
    h << "</div></dialog>\n</aside>";
    return h.str();
}

// What the page says with JavaScript off, where it can't know the reader's language: in each
// language, in its own language and direction.
std::string ohneSkript(const std::vector<std::string>& saetze)
{
    std::string h;
    for (std::size_t i = 0; i < saetze.size(); ++i) {
        const Sprachen::Sprache& s = Sprachen::alle()[i];
        h += "<p" + attr("class", "meldung") + attr("lang", s.code) + attr("dir", s.rechtsNachLinks ? "rtl" : "ltr")
             + ">" + escape(saetze[i]) + "</p>\n";
    }
    return h;
}

std::string gelesen(const std::string& pfad)
{
    std::ifstream ein(pfad, std::ios::binary);
    return {std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
}
}  // namespace

int main(int argc, char** argv)
{
    if (argc != 8) {
        std::cerr << "usage: seitenbau TEMPLATE PAGE STYLESHEET CATALOGUES WORDS OLD-BROWSER-TEMPLATE OLD-BROWSER\n";
        return 2;
    }
    try {
        const std::string vorlage = gelesen(argv[1]);
        const std::string kataloge = argv[4];
        const std::string ausgabe = argv[5];
        // Each language's words of the page, as a table the page applies when it is chosen, German's
        // too, for the way back to it.
        std::vector<std::string> ohneSkriptSaetze;
        std::string zuAltSaetze = "[";
        for (int i = 0; i < static_cast<int>(Sprachen::alle().size()); ++i) {
            const std::string code(Sprachen::alle()[static_cast<std::size_t>(i)].code);
            std::string pfad = kataloge;
            pfad.append("/").append(code).append(".mo");
            if (i > 0 && !Sprachen::laden(i, gelesen(pfad))) {
                std::cerr << "seitenbau: " << kataloge << "/" << code << ".mo is not that language's catalogue\n";
                return 1;
            }
            Sprachen::waehlen(i);
            std::string ziel = ausgabe;
            ziel.append("/").append(code).append(".json");
            std::ofstream json(ziel);
            json << SeitenWorte::json(SeitenWorte::alle());
            ohneSkriptSaetze.push_back(Texte::seiteOhneSkript());
            const bool rtl = Sprachen::alle()[static_cast<std::size_t>(i)].rechtsNachLinks;
            zuAltSaetze += (i > 0 ? "," : "") + std::string("[") + SeitenWorte::jsonText(code) + ","
                           + SeitenWorte::jsonText(rtl ? "rtl" : "ltr") + ","
                           + SeitenWorte::jsonText(Texte::seiteBrowserZuAlt()) + "]";
            if (!json)
                return 1;
        }
        Sprachen::waehlen(0);
        const Rahmen r;
        Seite seite(r);
        if (!seite.bauen()) {
            std::cerr << "seitenbau: the cells do not stand in a grid of fields, rows and columns\n";
            return 1;
        }
        // The template's marks, in the order they stand there, each replaced once.
        const std::array<std::pair<std::string, std::string>, 10> marken{{
            {"<!--TITEL-->", worte().text("title")},
            {"<!--BESCHREIBUNG-->", worte().text("meta[name=description]", "content")},
            {"<!--UEBERSCHRIFT-->", worte().text("h1")},
            {"<!--RAHMEN-->", seite.html()},
            {"<!--LEISTE-->", leiste()},
            {"<!--ZU_ALT-->", worte().text("#Meldung_ZuAlt")},
            {"<!--NICHT_GELADEN-->", worte().text("#Meldung_NichtGeladen")},
            {"<!--LAEDT_NOCH-->", worte().text("#LaedtNoch")},
            {"<!--NEU_LADEN-->", worte().text("#NeuLaden")},
            {"<!--OHNE_SKRIPT-->", ohneSkript(ohneSkriptSaetze)},
        }};
        std::string seiteHtml;
        std::size_t bis = 0;
        for (const auto& [marke, text] : marken) {
            const std::size_t stelle = vorlage.find(marke, bis);
            if (stelle == std::string::npos) {
                std::cerr << "seitenbau: " << argv[1] << " has no " << marke << " where it belongs\n";
                return 1;
            }
            seiteHtml += vorlage.substr(bis, stelle - bis) + text;
            bis = stelle + marke.size();
        }
        if (!worte().alleGenommen())
            return 1;
        seiteHtml += vorlage.substr(bis);
        seiteHtml = ohneKommentare(seiteHtml);
        std::ofstream html(argv[2]);
        html << seiteHtml;
        std::ofstream stil(argv[3]);
        stil << seite.stil();
        // The script for browsers older than modules, with every language's words.
        std::string zuAlt = gelesen(argv[6]);
        const std::string zuAltMarke = "/*SAETZE*/ []";
        const std::size_t zuAltStelle = zuAlt.find(zuAltMarke);
        if (zuAltStelle == std::string::npos) {
            std::cerr << "seitenbau: " << argv[6] << " has no " << zuAltMarke << "\n";
            return 1;
        }
        zuAlt.replace(zuAltStelle, zuAltMarke.size(), zuAltSaetze + "]");
        std::ofstream alt(argv[7]);
        alt << zuAlt;
        return html && stil && alt ? 0 : 1;
    } catch (const std::exception& e) {
        std::cerr << "seitenbau: " << e.what() << "\n";
        return 1;
    }
}
