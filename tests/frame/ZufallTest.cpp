// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Link.h"
#include "Rahmen.h"

namespace {

constexpr std::string_view kCodeAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

// A code as links made before the code had its check carry it: format '1', and no check's two
// characters at the end.
std::string ohnePruefung(const std::string& code)
{
    return "1" + code.substr(1, code.size() - 3);
}

// A million random events across every handler, as a child at the keyboard and mouse would send
// them, with the invariants of the frame checked after each one.
class Zufall {
public:
    explicit Zufall(std::uint64_t seed)
        : gen_(seed)
    {
    }

    int zahl(int von, int bis) { return std::uniform_int_distribution<int>(von, bis)(gen_); }
    bool chance(int prozent) { return zahl(0, 99) < prozent; }

    // A text changed as storage, a link or a hand could change it: one character changed, inserted or
    // removed, mostly one of `zeichen` (`prozent` of the time), else any byte; or, where the text has
    // parts between `trenner`s, two of them swapped.
    std::string verdorben(std::string text, std::string_view zeichen, int prozent, std::optional<char> trenner)
    {
        const auto stelle = [&](std::size_t ende) { return static_cast<std::size_t>(zahl(0, int(ende))); };
        const char c = chance(prozent) ? zeichen.at(stelle(zeichen.size() - 1)) : static_cast<char>(zahl(0, 255));
        switch (zahl(0, trenner ? 3 : 2)) {
        case 0: text.at(stelle(text.size() - 1)) = c; break;
        case 1: text.insert(stelle(text.size()), 1, c); break;
        case 2: text.erase(stelle(text.size() - 1), 1); break;
        default: {
            std::vector<std::string> teile;
            std::istringstream in(text);
            for (std::string teil; std::getline(in, teil, *trenner);)
                teile.push_back(teil);
            std::swap(teile.at(stelle(teile.size() - 1)), teile.at(stelle(teile.size() - 1)));
            text.clear();
            for (const std::string& teil : teile)
                text += (text.empty() ? "" : std::string(1, *trenner)) + teil;
        }
        }
        return text;
    }

    // The state text spoilt, mostly with its own characters, or two of its parts swapped.
    std::string verdorben(const std::string& text) { return verdorben(text, "0123456789|,-+BEXSR \n", 80, '|'); }
    // A link's code spoilt, mostly with its alphabet's characters.
    std::string verdorbenerCode(const std::string& code) { return verdorben(code, kCodeAlphabet, 95, std::nullopt); }

    // Entries a child might type, from plain counts to nonsense.
    std::string text()
    {
        static constexpr std::array teile{
            "0", "1", "5",   "7",     "9",      "10",  "42",  "99",       "100",        "101",       "-",      "+",
            ".", ",", "e",   "E",     "D",      "d",   " ",   "\t",       "\n",         "&H",        "&O",     "&h",
            "F", "x", "abc", "1e999", "-1e999", "2.5", "3.5", "\xC3\xA4", "&HFFFFFFFF", "0.0000001", "1e-999", "\x80"};
        if (chance(50))
            return std::to_string(zahl(0, 100));
        std::string s;
        const int n = zahl(0, 6);
        for (int i = 0; i < n; ++i)
            s += teile.at(static_cast<std::size_t>(zahl(0, int(teile.size()) - 1)));
        if (chance(1))
            s += std::string(static_cast<std::size_t>(zahl(100, 1000)), '9');
        return s;
    }

private:
    std::mt19937_64 gen_;
};

// The checks below read the strings through plain pointers: the tests are built unoptimised, where
// each operator[] is a call, and they run after every one of the many events.
int anzahlSteine(const std::string& inhalt)
{
    int n = 0;
    for (const char* c = inhalt.data(); c != inhalt.data() + inhalt.size(); ++c)
        n += *c != Rahmen::kLeer ? 1 : 0;
    return n;
}

// Checks every invariant of the frame; returns what is broken, or nothing.
std::string pruefe(const Rahmen& r, bool zahlenSauber, const std::string& quelleBeimStart)
{
    std::ostringstream fehler;
    for (int f = 0; f < Rahmen::kFelder; ++f) {
        const std::string& inhalt = r.FeldInhalt(f);
        const std::string& farben = r.FeldFarben(f);
        if (inhalt.size() != 100 || farben.size() != 100) {
            fehler << "field " << f << " strings are not 100 characters";
            return fehler.str();
        }
        const char* stein = inhalt.data();
        const char* farbe = farben.data();
        for (int p = 0; p < 100; ++p) {
            if (stein[p] < '0' || stein[p] > '2' || farbe[p] < '0' || farbe[p] > '2')
                fehler << "field " << f << " position " << p + 1 << " holds a stray character; ";
            if (stein[p] != '0' && farbe[p] == '0')
                fehler << "field " << f << " position " << p + 1 << " has a stone without colour; ";
        }
        if (zahlenSauber && r.FeldAnzahl(f) != anzahlSteine(inhalt))
            fehler << "field " << f << " count " << r.FeldAnzahl(f) << " but " << anzahlSteine(inhalt) << " stones; ";
    }
    if (r.BndlnAktiv() && r.EntBndlnAktiv())
        fehler << "both moves pending; ";
    if (r.BndlnAktiv() || r.EntBndlnAktiv()) {
        const int quelle = r.BndlnAktiv() ? r.ZielFeld() - 1 : r.ZielFeld() + 1;
        if (r.FeldInhalt(quelle) != quelleBeimStart)
            fehler << "the source field changed while its move was pending; ";
        const int ziel = r.ZielStart() + (r.BndlnAktiv() ? 1 : Rahmen::Buendel);
        const int fehlt = ziel - r.FeldAnzahl(r.ZielFeld());
        const int platz = 100 - anzahlSteine(r.FeldInhalt(r.ZielFeld()));
        if (fehlt < 1 || fehlt > platz)
            fehler << "the pending move can no longer complete: " << fehlt << " stones missing, room for " << platz
                   << "; ";
        if (!r.Timer1Enabled())
            fehler << "a move is pending but the button does not blink; ";
    } else if (r.Timer1Enabled()) {
        fehler << "the button blinks without a move; ";
    }
    return fehler.str();
}

// A face that redraws only what each change record names. After every event it must show what the
// frame holds, and whatever a record names must have changed.
class Gesicht {
public:
    std::string nachEreignis(Rahmen& r)
    {
        std::ostringstream fehler;
        const Aenderungen a = r.AenderungenAbholen();
        for (int i : a.zellen) {
            if (bekannt_ && zellen_.at(std::size_t(i)) == r.BelegungAn(i))
                fehler << "cell " << i << " named, unchanged; ";
            zellen_.at(std::size_t(i)) = r.BelegungAn(i);
        }
        for (int f : a.felder) {
            if (bekannt_ && anzahl_.at(std::size_t(f)) == r.FeldAnzahl(f))
                fehler << "count " << f << " named, unchanged; ";
            anzahl_.at(std::size_t(f)) = r.FeldAnzahl(f);
        }
        const std::string knoepfe = knoepfeVon(r);
        if (bekannt_ && a.knoepfe != (knoepfe != knoepfe_))
            fehler << "the buttons " << (a.knoepfe ? "named, unchanged; " : "changed, not named; ");
        knoepfe_ = knoepfe;
        if (a.ansagen == r.AnsagenAbholen().empty())
            fehler << "what is to be said " << (a.ansagen ? "named, there is nothing; " : "not named; ");
        const std::string zustand = r.ZustandText();
        if (bekannt_ && a.zustand != (zustand != zustand_))
            fehler << "the state text " << (a.zustand ? "named, unchanged; " : "changed, not named; ");
        zustand_ = zustand;
        for (int i = 0; i < Rahmen::kFelder * Rahmen::kSteine; ++i) {
            if (zellen_.at(std::size_t(i)) != r.BelegungAn(i))
                fehler << "cell " << i << " changed, not named; ";
        }
        for (int f = 0; f < Rahmen::kFelder; ++f) {
            if (anzahl_.at(std::size_t(f)) != r.FeldAnzahl(f))
                fehler << "count " << f << " changed, not named; ";
        }
        if (!bekannt_ && !(a.knoepfe && a.zustand))
            fehler << "a new frame's first record does not name everything; ";
        bekannt_ = true;
        return fehler.str();
    }

    // A new frame, which this face has not seen.
    void vergessen() { bekannt_ = false; }

private:
    // Everything the buttons show or say of a move under way.
    static std::string knoepfeVon(const Rahmen& r)
    {
        std::ostringstream s;
        s << r.AktivFarbeCaption(0) << '|' << r.AktivFarbeCaption(1) << '|' << r.AktuelleFarbe() << '|'
          << r.BndlnAktiv() << r.EntBndlnAktiv() << r.Timer1Enabled() << '|' << (r.Wartet() ? r.ZielFeld() : -1) << '|'
          << r.FehlendeSteine();
        for (int i = 0; i < Rahmen::kFelder - 1; ++i)
            s << '|' << r.BndlnCaption(i) << '|' << r.EntBndlnCaption(i + 1);
        return s.str();
    }

    bool bekannt_ = false;
    std::array<Belegung, std::size_t{Rahmen::kFelder} * Rahmen::kSteine> zellen_{};
    std::array<int, Rahmen::kFelder> anzahl_{};
    std::string knoepfe_;
    std::string zustand_;
};

std::uint64_t startwert()
{
    if (const char* s = std::getenv("STEINRAHMEN_SEED"))
        return std::strtoull(s, nullptr, 10);
    return std::random_device{}();
}

// 200,000 events by default; a million with STEINRAHMEN_LANG=1, the long run.
// Whether a move under way, if any, completes once stones are laid in its target's empty cells.
bool vollendbar(Rahmen r)
{
    const int ziel = r.ZielFeld();
    for (int p = 0; p < Rahmen::kSteine && r.Wartet(); ++p)
        if (r.BelegungAn((ziel * Rahmen::kSteine) + p).leer())
            r.Stein_MouseDown((ziel * Rahmen::kSteine) + p, Knopf::Links, Umschalt::Keine);
    return !r.Wartet();
}

int schritte()
{
    const char* lang = std::getenv("STEINRAHMEN_LANG");
    return lang != nullptr && std::string(lang) == "1" ? 1'000'000 : 200'000;
}

TEST(Zufall, RandomEventsKeepEveryInvariant)
{
    const std::uint64_t seed = startwert();
    SCOPED_TRACE("STEINRAHMEN_SEED=" + std::to_string(seed));
    Zufall z(seed);
    Rahmen r;
    bool zahlenSauber = true;
    std::string quelle;
    bool warteteVorher = false;
    int vollendet = 0;
    int neustarts = 0;
    const int schrittZahl = schritte();
    // A frame restored from the state text now and then, which takes every event after that too:
    // it must go on exactly as the frame it came from.
    Rahmen zwilling;
    Gesicht gesicht;
    int wiederhergestellt = 0;
    std::string voriger;
    int verdorbenGenommen = 0;
    int verdorbenVerweigert = 0;
    int codesGenommen = 0;
    int codesVerweigert = 0;
    int codesGetauscht = 0;
    int zurueckGeholt = 0;
    constexpr int kWiederherstellenAlle = 997;
    constexpr int kVerdorbeneJeText = 25;
    const auto beide = [&](auto&& ereignis) {
        ereignis(r);
        ereignis(zwilling);
    };

    for (int schritt = 0; schritt < schrittZahl; ++schritt) {
        // The dialog is not kept in the text: a frame with it open is not restored.
        if (schritt % kWiederherstellenAlle == 0 && !r.Verndr().Aktiv) {
            const std::string text = r.ZustandText();
            ASSERT_EQ(zwilling.ZustandText(), text)
                << "before event " << schritt << " the restored frame went another way";
            // The twin goes back to the last text first, so that this one has something to change.
            zwilling = Rahmen();
            ASSERT_TRUE(voriger.empty() || zwilling.ZustandLesen(voriger));
            const bool anders = zwilling.ZustandText() != text;
            ASSERT_TRUE(zwilling.ZustandLesen(text)) << "after event " << schritt << " the text was refused: " << text;
            ASSERT_EQ(zwilling.ZustandText(), text);
            if (anders)
                ++wiederhergestellt;
            voriger = text;

            // Spoilt texts: each is refused, leaving the frame as it was, or taken by a frame that
            // writes it back alike and completes a move under way once its target is laid.
            for (int n = 0; n < kVerdorbeneJeText; ++n) {
                const std::string falsch = z.verdorben(text);
                Rahmen probe = r;
                if (!probe.ZustandLesen(falsch)) {
                    ASSERT_EQ(probe.ZustandText(), text) << "a refused text changed the frame: " << falsch;
                    ++verdorbenVerweigert;
                    continue;
                }
                ++verdorbenGenommen;
                ASSERT_EQ(probe.ZustandText(), falsch) << "a text taken is written back otherwise";
                ASSERT_TRUE(vollendbar(probe)) << "a move taken from a text can't complete: " << falsch;
            }

            // The board as a link's code: a new frame takes it and shows the same board. Spoilt
            // codes are refused or taken whole, as spoilt texts are.
            const std::string code = r.Code();
            ASSERT_LE(code.size(), Zustand::LaengsterCode());
            Rahmen ausCode;
            ASSERT_TRUE(ausCode.CodeLesen(code)) << "after event " << schritt << " the code was refused: " << code;
            ASSERT_EQ(ausCode.Code(), code);
            for (int i = 0; i < Rahmen::kFelder * Rahmen::kSteine; ++i)
                ASSERT_EQ(ausCode.BelegungAn(i), r.BelegungAn(i)) << "cell " << i << " of " << code;
            // Every character changed to every other of the alphabet, and every two neighbours
            // swapped: the code's check refuses each.
            for (std::size_t i = 0; i < code.size(); ++i) {
                for (const char c : kCodeAlphabet) {
                    std::string falsch = code;
                    falsch[i] = c;
                    ASSERT_TRUE(falsch == code || !Zustand::AusCode(falsch))
                        << "a code with a character changed was taken: " << falsch;
                }
                std::string getauscht = code;
                if (i + 1 < code.size() && code[i] != code[i + 1]) {
                    std::swap(getauscht[i], getauscht[i + 1]);
                    ASSERT_FALSE(Zustand::AusCode(getauscht))
                        << "a code with two neighbours swapped was taken: " << getauscht;
                    ++codesGetauscht;
                }
            }
            // Spoilt codes of the format before, which has no check: each is refused, leaving the
            // frame as it was, or taken whole, as spoilt texts are.
            for (int n = 0; n < kVerdorbeneJeText; ++n) {
                const std::string falsch = z.verdorbenerCode(ohnePruefung(code));
                Rahmen probe = r;
                if (!probe.CodeLesen(falsch)) {
                    ASSERT_EQ(probe.ZustandText(), text) << "a refused code changed the frame: " << falsch;
                    ++codesVerweigert;
                    continue;
                }
                ++codesGenommen;
                // Taken whole: the code stands in the text as a word of its own, punctuation aside.
                const std::vector<Link> links = Link::In(falsch);
                ASSERT_TRUE(std::any_of(links.begin(), links.end(),
                                        [&](const Link& l) { return l.code == ohnePruefung(probe.Code()); }))
                    << "a code taken is written back otherwise: " << falsch;
                ASSERT_TRUE(vollendbar(probe)) << "a move taken from a code can't complete: " << falsch;
            }
        }
        const int art = z.zahl(0, 99);
        bool geleert = false;  // a move under way ended by a new board, not completed
        const int stein = z.chance(2) ? z.zahl(-5, 405) : z.zahl(0, 399);
        const int feld = z.zahl(-1, 4);
        if (art < 30) {
            const auto knopf = static_cast<Knopf>(z.zahl(0, 4));
            const auto umschalt = static_cast<Umschalt>(z.zahl(0, 7));
            beide([&](Rahmen& x) { x.Stein_MouseDown(stein, knopf, umschalt); });
        } else if (art < 50) {
            const auto umschalt = static_cast<Umschalt>(z.chance(80) ? z.zahl(1, 2) : z.zahl(0, 7));
            beide([&](Rahmen& x) { x.Stein_MouseMove(stein, umschalt); });
        } else if (art < 60) {
            beide([&](Rahmen& x) { x.MehrWeniger_UpClick(feld); });
        } else if (art < 64) {
            beide([&](Rahmen& x) { x.MehrWeniger_DownClick(feld); });
        } else if (art < 67) {
            const int taste = z.chance(70) ? Rahmen::kBackspace : z.zahl(0, 255);
            beide([&](Rahmen& x) { x.Form_KeyPress(taste); });
        } else if (art < 72) {
            beide([&](Rahmen& x) { x.Bndln_Click(feld); });
        } else if (art < 77) {
            beide([&](Rahmen& x) { x.EntBndln_Click(feld); });
        } else if (art < 80) {
            // Now and then a new board, and half the time the board before it brought back at once;
            // or the button that brings it back, with nothing to bring back.
            const int wahl = z.zahl(0, 39);
            geleert = wahl == 0 && r.Wartet();
            const bool zurueck = wahl == 1 || (wahl == 0 && z.chance(50));
            beide([&](Rahmen& x) {
                if (wahl == 0)
                    x.Neu_Click();
                else if (wahl > 1)
                    x.Timer1_Timer();
            });
            if (zurueck) {
                if (r.Geleert())
                    ++zurueckGeholt;
                beide([](Rahmen& x) { x.Zurueck_Click(); });
                geleert = geleert && !r.Wartet();
            }
        } else if (art < 82) {
            const int farbe = z.zahl(-1, 2);
            beide([&](Rahmen& x) { x.AktivFarbe_Click(farbe); });
        } else if (art < 86) {
            beide([&](Rahmen& x) { x.Zahl_Click(feld); });
        } else if (art < 90) {
            const int zeile = z.zahl(-1, 3);
            beide([&](Rahmen& x) { x.Verndr().VerndAnz_Click(zeile); });
        } else if (art < 92) {
            const int zeile = z.zahl(-1, 3);
            beide([&](Rahmen& x) { x.Verndr().VerndOpt_Click(zeile); });
        } else if (art < 96) {
            const int zeile = z.zahl(-1, 3);
            const std::string text = z.text();
            beide([&](Rahmen& x) { x.Verndr().setzeText(zeile, text); });
        } else if (art < 99) {
            const bool offen = r.Verndr().Aktiv;
            beide([](Rahmen& x) { x.VerndOK_Click(); });
            const double a = r.Anzahl;
            if (offen && !(a == std::floor(a) && a >= 0 && a <= 100))
                zahlenSauber = false;
        } else {
            beide([](Rahmen& x) { x.Vernd_Schliessen(); });
        }

        const bool wartet = r.BndlnAktiv() || r.EntBndlnAktiv();
        if (wartet && !warteteVorher)
            quelle = r.FeldInhalt(r.BndlnAktiv() ? r.ZielFeld() - 1 : r.ZielFeld() + 1);
        if (!wartet && warteteVorher && !geleert)
            ++vollendet;
        warteteVorher = wartet;

        const std::string fehler = pruefe(r, zahlenSauber, quelle) + gesicht.nachEreignis(r);
        if (!fehler.empty())
            FAIL() << "after event " << schritt << " (kind " << art << "): " << fehler;

        // In the first half a fractional or out-of-range entry starts a new frame, so that counts
        // are checked against stones; the second half lets them drift apart.
        if (!zahlenSauber && schritt < schrittZahl / 2) {
            r = Rahmen();
            gesicht.vergessen();
            zwilling = Rahmen();
            zahlenSauber = true;
            warteteVorher = false;
            ++neustarts;
        }
    }
    EXPECT_GT(vollendet, 100) << "too few moves completed to exercise them";
    EXPECT_GT(wiederhergestellt, schrittZahl / kWiederherstellenAlle / 2) << "too few frames restored";
    EXPECT_GT(verdorbenGenommen, 0) << "no spoilt text was taken, so none was tried further";
    EXPECT_GT(verdorbenVerweigert, 0);
    EXPECT_GT(codesGenommen, 0) << "no spoilt code was taken, so none was tried further";
    EXPECT_GT(codesVerweigert, 0);
    EXPECT_GT(zurueckGeholt, 0) << "no board was brought back after a new one";
    EXPECT_GT(codesGetauscht, schrittZahl / kWiederherstellenAlle) << "too few codes tried with neighbours swapped";
    std::cout << "seed " << seed << ": " << schrittZahl << " events, " << vollendet << " moves completed, " << neustarts
              << " new frames\n";
}

}  // namespace
