// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Rahmen.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <utility>

#include "Link.h"
#include "Sprachen.h"

Rahmen::Rahmen()
{
    Form_Load();
}

void Rahmen::Form_Load()
{
    timer1Enabled_ = false;
    for (std::string& caption : bndlnCaption_)
        caption = kPfeilBndln;
    for (std::string& caption : entBndlnCaption_)
        caption = kPfeilEntBndln;
    entBndlnCaption_[0].clear();
    Feldnr = 0;
    bndlnAktiv_ = false;
    entBndlnAktiv_ = false;
    aktuelleFarbe_ = ziffer(1);
    aktivFarbeCaption_ = {kMarke, ""};
    letzterStein_ = -1;
    Leer.assign(kSteine, kLeer);
    for (int f = 0; f < kFelder; ++f) {
        feldInhalt_[f] = Leer;
        feldFarben_[f] = Leer;
        feldAnzahl_[f] = 0;
    }
}

std::int16_t Rahmen::MaxStein(int feld) const
{
    if (!feldGueltig(feld))
        return -1;
    // Gaps below the highest stone play no part.
    const auto hoechste = feldInhalt_[feld].find_last_not_of(kLeer);
    return hoechste == std::string::npos ? std::int16_t{0} : static_cast<std::int16_t>(hoechste + 1);
}

std::uint32_t Rahmen::Farbe(int ziffer)
{
    switch (ziffer) {
    case 0: return Hintergrund;
    case 1: return Farbe1;
    case 2: return Farbe2;
    default: return kSchwarz;
    }
}

int Rahmen::zelleMerken(int index)
{
    letzterStein_ = static_cast<std::int16_t>(index);
    Feldnr = index / kSteine;
    Steinnr = index - kSteine * Feldnr;
    return Steinnr + 1;
}

// Counts are 16 bits; a count beyond them is held at the limit instead of wrapping.
void Rahmen::setzeAnzahl(int feld, double wert)
{
    const double gehalten = std::isnan(wert) ? 0.0
                                             : std::clamp(wert, double{std::numeric_limits<std::int16_t>::min()},
                                                          double{std::numeric_limits<std::int16_t>::max()});
    feldAnzahl_[feld] = static_cast<std::int16_t>(gehalten);
}

// Counts move by the stones laid or removed, never recounted.
void Rahmen::zaehle(int feld, int delta)
{
    setzeAnzahl(feld, feldAnzahl_[feld] + delta);
}

void Rahmen::setzeStein(int feld, int pos)
{
    feldInhalt_[feld][pos - 1] = kStein;
    feldFarben_[feld][pos - 1] = aktuelleFarbe_;
    zaehle(feld, +1);
}

void Rahmen::nimmStein(int feld, int pos)
{
    feldInhalt_[feld][pos - 1] = kLeer;
    feldFarben_[feld][pos - 1] = kLeer;
    zaehle(feld, -1);
}

bool Rahmen::anwesenheitUmschalten(int feld, int pos)
{
    if (feldInhalt_[feld][pos - 1] == kLeer) {
        // While a move is pending, stones may only be laid in its target field.
        if (Wartet() && feld != zielFeld_)
            return false;
        setzeStein(feld, pos);
    } else {
        // While a move is pending, no stone may be taken away.
        if (Wartet())
            return false;
        nimmStein(feld, pos);
    }
    return true;
}

bool Rahmen::markierungUmschalten(int feld, int pos)
{
    // While a move is pending, marks stay as they are.
    if (Wartet())
        return false;
    char& c = feldInhalt_[feld][pos - 1];
    if (c == kStein)
        c = kMarkiert;
    else if (c == kMarkiert)
        c = kStein;
    return true;
}

void Rahmen::Stein_MouseDown(int index, Knopf button, Umschalt /*shift*/)
{
    if (!steinGueltig(index))
        return;
    const int pos = zelleMerken(index);
    if (button == Knopf::Links)
        anwesenheitUmschalten(Feldnr, pos);
    else if (button == Knopf::Rechts)
        markierungUmschalten(Feldnr, pos);
    bewegungVollenden();
}

void Rahmen::Stein_MouseMove(int index, Umschalt shift)
{
    // A cell acts once when the pointer enters it, and only for Ctrl alone or Shift alone.
    if (!steinGueltig(index) || index == letzterStein_ || (shift != Umschalt::Shift && shift != Umschalt::Ctrl))
        return;
    const int pos = zelleMerken(index);
    if (shift == Umschalt::Ctrl)
        anwesenheitUmschalten(Feldnr, pos);
    else
        markierungUmschalten(Feldnr, pos);
    bewegungVollenden();
}

void Rahmen::MehrWeniger_UpClick(int index)
{
    if (!feldGueltig(index) || (Wartet() && index != zielFeld_))
        return;
    const int m = MaxStein(index);
    if (m == kSteine)
        return;
    setzeStein(index, m + 1);
    bewegungVollenden();
}

void Rahmen::MehrWeniger_DownClick(int index)
{
    if (!feldGueltig(index) || Wartet())
        return;
    const int m = MaxStein(index);
    if (m == 0)
        return;
    nimmStein(index, m);
}

void Rahmen::Form_KeyPress(int keyAscii)
{
    if (Wartet() || keyAscii != kBackspace)
        return;
    zaehle(Feldnr, -markierteLoeschen(Feldnr));
}

int Rahmen::zaehleZeichen(int feld, char zeichen) const
{
    const std::string& s = feldInhalt_[feld];
    return static_cast<int>(std::count(s.begin(), s.end(), zeichen));
}

// Deleting marked stones leaves their colour digits; an empty position's colour is never read.
int Rahmen::markierteLoeschen(int feld)
{
    const int entfernt = zaehleZeichen(feld, kMarkiert);
    std::replace(feldInhalt_[feld].begin(), feldInhalt_[feld].end(), kMarkiert, kLeer);
    return entfernt;
}

bool Rahmen::bewegungStarten(int quelle, int ziel, int marken, int neueSteine)
{
    // One move at a time.
    if (Wartet())
        return false;
    const int markiert = zaehleZeichen(quelle, kMarkiert);
    if (markiert != marken)
        return false;
    // A move whose target has no room for its new stones could never complete.
    if (zaehleZeichen(ziel, kLeer) < neueSteine)
        return false;
    timer1Enabled_ = true;
    zielFeld_ = static_cast<std::int16_t>(ziel);
    zielStart_ = feldAnzahl_[ziel];
    return true;
}

void Rahmen::Bndln_Click(int index)
{
    if (index < 0 || index >= kFelder - 1)
        return;
    if (bewegungStarten(index, index + 1, Buendel, 1)) {
        bndlnAktiv_ = true;
        ansagen({Ansage::Art::BndlnBegonnen, index, index + 1, feldAnzahl_[index + 1]});
    }
}

void Rahmen::EntBndln_Click(int index)
{
    if (index < 1 || index >= kFelder)
        return;
    if (bewegungStarten(index, index - 1, 1, Buendel)) {
        entBndlnAktiv_ = true;
        ansagen({Ansage::Art::EntBndlnBegonnen, index, index - 1, feldAnzahl_[index - 1]});
    }
}

int Rahmen::ZielAnzahl() const
{
    return zielStart_ + (bndlnAktiv_ ? 1 : Buendel);
}

// A bundle comes from the field right of its target, an unbundle from the field left of it.
int Rahmen::QuellFeld() const
{
    return bndlnAktiv_ ? zielFeld_ - 1 : zielFeld_ + 1;
}

void Rahmen::bewegungVollenden()
{
    // The goal is an exact count: every allowed operation raises the target by one, or sets it to the goal.
    if (!Wartet() || feldAnzahl_[zielFeld_] != ZielAnzahl())
        return;
    const int quelle = QuellFeld();
    markierteLoeschen(quelle);
    if (bndlnAktiv_) {
        zaehle(quelle, -Buendel);
        bndlnCaption_[quelle] = kPfeilBndln;
    } else {
        zaehle(quelle, -1);
        entBndlnCaption_[quelle] = kPfeilEntBndln;
    }
    ansagen({bndlnAktiv_ ? Ansage::Art::BndlnVollendet : Ansage::Art::EntBndlnVollendet, quelle, zielFeld_,
             feldAnzahl_[zielFeld_]});
    timer1Enabled_ = false;
    bndlnAktiv_ = false;
    entBndlnAktiv_ = false;
}

// The clicked button blinks: its arrow shows for one tick and hides for the next.
void Rahmen::Timer1_Timer()
{
    if (bndlnAktiv_) {
        std::string& caption = bndlnCaption_[QuellFeld()];
        caption = caption.empty() ? kPfeilBndln : "";
    }
    if (entBndlnAktiv_) {
        std::string& caption = entBndlnCaption_[QuellFeld()];
        caption = caption.empty() ? kPfeilEntBndln : "";
    }
}

void Rahmen::AktivFarbe_Click(int index)
{
    if (index < 0 || index > 1)
        return;
    aktuelleFarbe_ = ziffer(index + 1);
    for (std::string& caption : aktivFarbeCaption_)
        caption.clear();
    aktivFarbeCaption_[index] = std::string(kMarke);
}

bool Rahmen::Zahl_Click(int index)
{
    // While a move is pending, only the target's count can be changed.
    if (!feldGueltig(index) || (Wartet() && index != zielFeld_))
        return false;
    // An open dialog only comes to the front and keeps its field.
    if (verndr_.Aktiv)
        return true;
    Feldnr = index;
    Anzahl = feldAnzahl_[index];
    verndr_.Feld = feldInhalt_[index];
    verndr_.Form_Load(Feldnr, Anzahl);
    return true;
}

void Rahmen::VerndOK_Click()
{
    if (!verndr_.Aktiv)
        return;
    // Raising and lowering start from the stones there now: the field may have changed under the open dialog.
    Anzahl = feldAnzahl_[verndr_.Feldnr()];
    Anzahl = verndr_.VerndOK_Click(Anzahl, Leer);
    dialogAnwenden(verndr_.Feldnr());
    bewegungVollenden();
}

void Rahmen::Vernd_Schliessen()
{
    verndr_.Schliessen();
}

void Rahmen::dialogAnwenden(int feld)
{
    // While a move is pending, a result counts only if it brings the target exactly to the goal.
    if (Wartet() && (feld != zielFeld_ || Anzahl != ZielAnzahl())) {
        ansagen({Ansage::Art::Abgelehnt, feld, feld, feldAnzahl_[feld]});
        return;
    }
    feldInhalt_[feld] = verndr_.Feld;
    for (int p = 0; p < kSteine; ++p)
        feldFarben_[feld][p] = feldInhalt_[feld][p] == kLeer ? kLeer : aktuelleFarbe_;
    // Halves round to the even neighbour.
    setzeAnzahl(feld, std::nearbyint(Anzahl));
    ansagen({Ansage::Art::Gesetzt, feld, feld, feldAnzahl_[feld]});
}

void Rahmen::ansagen(Ansage ansage)
{
    // A face that never takes them keeps only the latest few.
    constexpr std::size_t kHoechstens = 8;
    if (ansagen_.size() == kHoechstens)
        ansagen_.erase(ansagen_.begin());
    ansagen_.push_back(ansage);
}

std::vector<Ansage> Rahmen::AnsagenAbholen()
{
    return std::exchange(ansagen_, {});
}

namespace {

// What a position with these state and colour digits shows. An empty position's colour digit is the
// last stone's, and shows nothing.
Belegung belegung(char zustand, char farbe)
{
    if (zustand == Rahmen::kLeer)
        return {};
    return {ziffernWert(farbe), zustand == Rahmen::kMarkiert};
}

}  // namespace

Belegung Rahmen::BelegungAn(int index) const
{
    if (!steinGueltig(index))
        return {};
    const auto feld = static_cast<std::size_t>(index / kSteine);
    const auto pos = static_cast<std::size_t>(index % kSteine);
    return belegung(feldInhalt_[feld][pos], feldFarben_[feld][pos]);
}

// The target and start of no move show nothing and are not kept: -1 for both.
Rahmen::Knoepfe Rahmen::knoepfe() const
{
    return {aktivFarbeCaption_,
            bndlnCaption_,
            entBndlnCaption_,
            aktuelleFarbe_,
            bndlnAktiv_,
            entBndlnAktiv_,
            Wartet() ? zielFeld_ : std::int16_t{-1},
            FehlendeSteine(),
            timer1Enabled_};
}

Rahmen::Gemerkt Rahmen::gemerkt() const
{
    return {aktuelleFarbe_,
            bndlnAktiv_,
            entBndlnAktiv_,
            Wartet() ? zielFeld_ : std::int16_t{-1},
            Wartet() ? zielStart_ : std::int16_t{-1},
            Feldnr,
            letzterStein_};
}

Aenderungen Rahmen::AenderungenAbholen()
{
    // The board before Neu_Click goes with the first change after it.
    if (vorNeu_ && !Geleert())
        vorNeu_.reset();
    Gezeigt& g = gezeigt_;
    Aenderungen a;
    for (std::size_t f = 0; f < kFelder; ++f) {
        if (g.bekannt && feldInhalt_[f] == g.inhalt[f] && feldFarben_[f] == g.farben[f])
            continue;
        a.zustand = true;
        for (std::size_t p = 0; p < kSteine; ++p) {
            if (!g.bekannt
                || belegung(feldInhalt_[f][p], feldFarben_[f][p]) != belegung(g.inhalt[f][p], g.farben[f][p]))
                a.zellen.push_back(static_cast<int>(f * kSteine + p));
        }
        g.inhalt[f] = feldInhalt_[f];
        g.farben[f] = feldFarben_[f];
    }
    for (std::size_t f = 0; f < kFelder; ++f) {
        if (!g.bekannt || feldAnzahl_[f] != g.anzahl[f])
            a.felder.push_back(static_cast<int>(f));
    }
    g.anzahl = feldAnzahl_;

    Knoepfe knoepfe = this->knoepfe();
    a.knoepfe = !g.bekannt || knoepfe != g.knoepfe;
    if (a.knoepfe)
        g.knoepfe = std::move(knoepfe);
    const Gemerkt gemerkt = this->gemerkt();
    a.zustand = a.zustand || !g.bekannt || !a.felder.empty() || gemerkt != g.gemerkt;
    g.gemerkt = gemerkt;
    g.bekannt = true;
    a.ansagen = !ansagen_.empty();
    return a;
}

Zustand Rahmen::zustand() const
{
    Zustand z;
    z.inhalt = feldInhalt_;
    z.farben = feldFarben_;
    z.anzahl = feldAnzahl_;
    z.farbe = aktuelleFarbe_;
    z.feldnr = Feldnr;
    z.letzterStein = letzterStein_;
    if (Wartet()) {
        z.bewegung = bndlnAktiv_ ? Zustand::Bewegung::Buendeln : Zustand::Bewegung::Entbuendeln;
        z.zielFeld = zielFeld_;
        z.zielStart = zielStart_;
    }
    return z;
}

bool Rahmen::zustandNehmen(const Zustand& z)
{
    // Set up in a frame of its own, so that a refused state leaves this one as it was.
    Rahmen neu;
    neu.feldInhalt_ = z.inhalt;
    neu.feldFarben_ = z.farben;
    neu.feldAnzahl_ = z.anzahl;
    neu.AktivFarbe_Click(ziffernWert(z.farbe) - 1);
    neu.Feldnr = z.feldnr;
    neu.letzterStein_ = z.letzterStein;
    neu.Steinnr = z.letzterStein < 0 ? 0 : z.letzterStein % kSteine;
    if (z.bewegung != Zustand::Bewegung::Keine) {
        neu.bndlnAktiv_ = z.bewegung == Zustand::Bewegung::Buendeln;
        neu.entBndlnAktiv_ = !neu.bndlnAktiv_;
        neu.zielFeld_ = z.zielFeld;
        neu.zielStart_ = z.zielStart;
        neu.timer1Enabled_ = true;
    }
    if (!neu.erreichbar() || neu.zustand() != z)
        return false;
    // What the face was handed stays: the next record names whatever the state changed.
    neu.gezeigt_ = std::move(gezeigt_);
    *this = std::move(neu);
    return true;
}

std::string Rahmen::ZustandText() const
{
    return zustand().Text();
}

bool Rahmen::ZustandLesen(std::string_view text)
{
    const auto z = Zustand::AusText(text);
    return z && zustandNehmen(*z);
}

std::string Rahmen::Code() const
{
    return zustand().Code();
}

std::optional<Link> Rahmen::CodeLesen(std::string_view eingabe)
{
    // Every board the text holds, each checked on a frame of its own: taken only where all are one,
    // in one language, or in none and one.
    std::optional<Zustand> gefunden;
    Link genommen;
    for (const Link& link : Link::In(eingabe)) {
        const auto z = Zustand::AusCode(link.code);
        if (!z || !Rahmen().zustandNehmen(*z) || (!link.sprache.empty() && Sprachen::finde(link.sprache) < 0))
            continue;
        if (gefunden
            && (*gefunden != *z
                || (!genommen.sprache.empty() && !link.sprache.empty() && genommen.sprache != link.sprache)))
            return std::nullopt;
        gefunden = z;
        if (genommen.seite.empty())
            genommen.seite = link.seite;
        if (genommen.sprache.empty())
            genommen.sprache = link.sprache;
        genommen.code = link.code;
    }
    if (!gefunden || !zustandNehmen(*gefunden))
        return std::nullopt;
    return genommen;
}

void Rahmen::Neu_Click()
{
    const Zustand leer = Rahmen().zustand();
    Zustand vorher = zustand();
    if (vorher == leer)
        return;
    zustandNehmen(leer);
    vorNeu_ = std::move(vorher);
}

void Rahmen::Zurueck_Click()
{
    if (!Geleert())
        return;
    const Zustand vorher = *vorNeu_;
    zustandNehmen(vorher);
}

bool Rahmen::Geleert() const
{
    return vorNeu_ && zustand() == Rahmen().zustand();
}

bool Rahmen::erreichbar() const
{
    constexpr int kGroessteAnzahl = std::numeric_limits<std::int16_t>::max();
    for (int f = 0; f < kFelder; ++f) {
        if (feldInhalt_[f].size() != std::size_t{kSteine} || feldFarben_[f].size() != std::size_t{kSteine})
            return false;
        for (int p = 0; p < kSteine; ++p) {
            const int zustand = ziffernWert(feldInhalt_[f][p]);
            const int farbe = ziffernWert(feldFarben_[f][p]);
            if (zustand < 0 || zustand > 2 || farbe < 0 || farbe > 2 || (zustand != 0 && farbe == 0))
                return false;
        }
        // A count runs ahead of its stones only by what the dialog set above a full field: at most
        // the largest count over a full field's stones.
        if (feldAnzahl_[f] - (kSteine - zaehleZeichen(f, kLeer)) > kGroessteAnzahl - kSteine)
            return false;
    }
    if (!feldGueltig(Feldnr) || letzterStein_ < -1 || !(letzterStein_ < kFelder * kSteine))
        return false;
    if (!Wartet())
        return true;
    // A bundle's target is left of its source, an unbundle's right of it.
    if (!feldGueltig(zielFeld_) || !feldGueltig(QuellFeld()))
        return false;
    const int anzahl = feldAnzahl_[zielFeld_];
    // The goal must be a count that laying stones reaches: within a count's range, with room for them.
    return zaehleZeichen(QuellFeld(), kMarkiert) == (bndlnAktiv_ ? Buendel : 1) && anzahl >= zielStart_
           && anzahl < ZielAnzahl() && ZielAnzahl() <= kGroessteAnzahl
           && zaehleZeichen(zielFeld_, kLeer) >= ZielAnzahl() - anzahl;
}
