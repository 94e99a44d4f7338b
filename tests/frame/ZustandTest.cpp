// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <string>
#include <utility>

#include "Rahmen.h"
#include "RahmenHilfen.h"

namespace {

TEST(Zustand, AMoveUnderWayComesBackAndCompletes)
{
    const Rahmen vorher = entbuendelnHalb();
    Rahmen r;
    ASSERT_TRUE(r.ZustandLesen(vorher.ZustandText()));

    EXPECT_EQ(r.ZustandText(), vorher.ZustandText());
    for (int f = 0; f < Rahmen::kFelder; ++f) {
        EXPECT_EQ(r.FeldInhalt(f), vorher.FeldInhalt(f));
        EXPECT_EQ(r.FeldFarben(f), vorher.FeldFarben(f));
        EXPECT_EQ(r.FeldAnzahl(f), vorher.FeldAnzahl(f));
    }
    EXPECT_EQ(r.AktuelleFarbe(), '2');
    EXPECT_EQ(r.AktivFarbeCaption(1), Rahmen::kMarke);
    EXPECT_TRUE(r.EntBndlnWartet(1));
    EXPECT_TRUE(r.Timer1Enabled());
    EXPECT_EQ(r.EntBndlnCaption(1), Rahmen::kPfeilEntBndln);
    EXPECT_EQ(r.FehlendeSteine(), 6);
    EXPECT_EQ(r.LetzterStein(), stein(0, 4));

    // The six stones still missing complete it, as they would have before.
    for (int p = 5; p <= 10; ++p)
        r.Stein_MouseDown(stein(0, p), Knopf::Links, Umschalt::Keine);
    EXPECT_FALSE(r.Wartet());
    EXPECT_EQ(r.FeldAnzahl(0), 10);
    EXPECT_EQ(r.FeldAnzahl(1), 2);
    EXPECT_EQ(r.FeldInhalt(1), inhalt({1, 3}));
}

TEST(Zustand, TheDialogIsNotKept)
{
    Rahmen r;
    lege(r, 2, inhalt({1}));
    ASSERT_TRUE(r.Zahl_Click(2));
    const std::string text = r.ZustandText();
    Rahmen wieder;
    ASSERT_TRUE(wieder.ZustandLesen(text));
    EXPECT_FALSE(wieder.Verndr().Aktiv);
    EXPECT_EQ(wieder.Feldnr, 2);
    EXPECT_EQ(wieder.FeldAnzahl(2), 1);
}

// Where part `teil` of a state text begins (0 the format, 1 the cells, … 6 the move) and how long it is.
std::pair<std::size_t, std::size_t> teilStelle(const std::string& text, int teil)
{
    std::size_t anfang = 0;
    for (int i = 0; i < teil; ++i)
        anfang = text.find('|', anfang) + 1;
    const std::size_t ende = std::min(text.find('|', anfang), text.size());
    return {anfang, ende - anfang};
}

std::string teilVon(const std::string& text, int teil)
{
    const auto [anfang, laenge] = teilStelle(text, teil);
    return text.substr(anfang, laenge);
}

std::string mitTeil(std::string text, int teil, const std::string& neu)
{
    const auto [anfang, laenge] = teilStelle(text, teil);
    return text.replace(anfang, laenge, neu);
}

// The cells with cell `index` (0..399) set to `ziffer`.
std::string mitZelle(const std::string& text, int index, char ziffer)
{
    std::string zellen = teilVon(text, 1);
    zellen.at(static_cast<std::size_t>(index)) = ziffer;
    return mitTeil(text, 1, zellen);
}

struct Kaputt {
    const char* name;
    std::function<std::string(const std::string&)> machen;
};

class ZustandKaputt : public ::testing::TestWithParam<Kaputt> {};

// A text that is not a state the frame can reach is refused whole, and the frame stays as it was.
TEST_P(ZustandKaputt, IsRefusedAndChangesNothing)
{
    Rahmen r = entbuendelnHalb();
    const std::string vorher = r.ZustandText();
    const std::string text = GetParam().machen(vorher);
    ASSERT_NE(text, vorher);
    EXPECT_FALSE(r.ZustandLesen(text)) << text;
    EXPECT_EQ(r.ZustandText(), vorher);
    EXPECT_TRUE(r.EntBndlnWartet(1));
}

// The moving stones' cells: the marked stone of the tens at position 2, the ones' field from position 5 on.
constexpr int kMarkiertIndex = Rahmen::kSteine + 1;
constexpr char kSteinBlau = '5';  // a stone, blue: 1 * 3 + 2

INSTANTIATE_TEST_SUITE_P(
    Texte, ZustandKaputt,
    ::testing::Values(
        Kaputt{"Empty", [](const std::string&) { return std::string(); }},
        Kaputt{"AnotherProgramsText", [](const std::string&) { return std::string(R"({"steine":[1,2,3]})"); }},
        Kaputt{"ALaterFormat", [](const std::string& t) { return mitTeil(t, 0, "SR2"); }},
        Kaputt{"AnUnknownFormat", [](const std::string& t) { return mitTeil(t, 0, "SR0"); }},
        Kaputt{"CutShortByOne", [](const std::string& t) { return t.substr(0, t.size() - 1); }},
        Kaputt{"CutInTheCells", [](const std::string& t) { return t.substr(0, 200); }},
        Kaputt{"APartMore", [](const std::string& t) { return t + "|-"; }},
        Kaputt{"ANewlineAfter", [](const std::string& t) { return t + "\n"; }},
        Kaputt{"ACellTooFew", [](const std::string& t) { return mitTeil(t, 1, teilVon(t, 1).substr(1)); }},
        Kaputt{"ACellDigitOutOfRange", [](const std::string& t) { return mitZelle(t, 300, '9'); }},
        Kaputt{"ALetterAmongTheCells", [](const std::string& t) { return mitZelle(t, 300, 'a'); }},
        Kaputt{"AStoneWithoutColour", [](const std::string& t) { return mitZelle(t, 300, '3'); }},
        Kaputt{"ThreeCounts", [](const std::string& t) { return mitTeil(t, 2, "4,3,0"); }},
        Kaputt{"ACountBeyondSixteenBits", [](const std::string& t) { return mitTeil(t, 2, "4,3,0,32768"); }},
        Kaputt{"ACountWithAPlus", [](const std::string& t) { return mitTeil(t, 2, "4,+3,0,0"); }},
        Kaputt{"ACountWithALeadingZero", [](const std::string& t) { return mitTeil(t, 2, "4,03,0,0"); }},
        Kaputt{"NoColour", [](const std::string& t) { return mitTeil(t, 3, "0"); }},
        Kaputt{"AFifthField", [](const std::string& t) { return mitTeil(t, 4, "4"); }},
        Kaputt{"ALastCellBeyondTheFrame", [](const std::string& t) { return mitTeil(t, 5, "400"); }},
        Kaputt{"AnUnknownMove", [](const std::string& t) { return mitTeil(t, 6, "X0,0"); }},
        Kaputt{"ABundleIntoTheOnes", [](const std::string& t) { return mitTeil(t, 6, "B0,0"); }},
        Kaputt{"AnUnbundleFromTheThousands", [](const std::string& t) { return mitTeil(t, 6, "E3,0"); }},
        Kaputt{"AMoveWithoutItsStart", [](const std::string& t) { return mitTeil(t, 6, "E0"); }},
        Kaputt{"AMoveWhoseSourceLostItsMark", [](const std::string& t) { return mitZelle(t, kMarkiertIndex, kSteinBlau); }},
        Kaputt{"AMoveAtItsGoal", [](const std::string& t) { return mitTeil(t, 2, "10,3,0,0"); }},
        Kaputt{"AMoveBelowItsStart", [](const std::string& t) { return mitTeil(t, 6, "E0,5"); }},
        // What a stored text written by hand could hold: field 0's first ten stones marked, and a
        // bundle whose goal lies past the largest count, with field 1's count far ahead of its stones.
        Kaputt{"ABundleWhoseGoalNoCountReaches",
               [](const std::string&) {
                   return "SR1|" + std::string(10, '7') + std::string(390, '0') + "|10,32767,0,0|1|0|-1|B1,32767";
               }},
        Kaputt{"ACountFarAheadOfItsStones", [](const std::string& t) { return mitTeil(t, 2, "4,3,0,32767"); }},
        Kaputt{"LongerThanAnyState", [](const std::string& t) { return t + std::string(100000, '|'); }},
        Kaputt{"AMoveWithoutRoomForItsStones",
               [](const std::string& t) {
                   std::string s = t;
                   for (int i = 4; i < Rahmen::kSteine; ++i)
                       s = mitZelle(s, i, kSteinBlau);
                   return s;
               }}),
    [](const ::testing::TestParamInfo<Kaputt>& info) { return std::string(info.param.name); });

// A link's code carries the board whole, and a board of a task, a few stones in each field, in a few
// dozen characters.
TEST(Code, ABoardComesBackWholeFromItsCode)
{
    const Rahmen vorher = entbuendelnHalb();
    Rahmen r;
    ASSERT_TRUE(r.CodeLesen(vorher.Code()));
    EXPECT_EQ(r.ZustandText(), vorher.ZustandText());
    EXPECT_EQ(r.Code(), vorher.Code());
    EXPECT_TRUE(r.EntBndlnWartet(1));
    EXPECT_EQ(r.FehlendeSteine(), 6);

    // 347: seven ones, four tens, three hundreds, laid from the first cell on.
    Rahmen aufgabe;
    lege(aufgabe, 0, inhalt({1, 2, 3, 4, 5, 6, 7}));
    lege(aufgabe, 1, inhalt({1, 2, 3, 4}));
    lege(aufgabe, 2, inhalt({1, 2, 3}));
    EXPECT_LE(aufgabe.Code().size(), 24U) << aufgabe.Code();
    Rahmen kind;
    ASSERT_TRUE(kind.CodeLesen(aufgabe.Code()));
    EXPECT_EQ(kind.ZustandText(), aufgabe.ZustandText());
}

// The code carries what the frame shows: an empty cell's colour, left from a stone deleted while
// marked, is not in it, and a frame read from the code writes the same code.
TEST(Code, AnEmptyCellsColourIsNotCarried)
{
    Rahmen r;
    lege(r, 0, inhalt({1, 2}, {2}));
    r.Form_KeyPress(Rahmen::kBackspace);
    ASSERT_EQ(r.FeldInhalt(0), inhalt({1}));
    Rahmen wieder;
    ASSERT_TRUE(wieder.CodeLesen(r.Code()));
    EXPECT_EQ(wieder.Code(), r.Code());
    EXPECT_EQ(wieder.FeldInhalt(0), r.FeldInhalt(0));
    EXPECT_EQ(wieder.FeldAnzahl(0), 1);
}

// No state has a code longer than the longest, which a full frame with the widest counts nears.
TEST(Code, NoCodeIsLongerThanTheLongest)
{
    Rahmen r;
    for (int i = 0; i < Rahmen::kFelder * Rahmen::kSteine; ++i)
        r.Stein_MouseDown(i, Knopf::Links, Umschalt::Keine);
    Zustand z = *Zustand::AusText(r.ZustandText());
    z.anzahl = {-32768, -32768, -32768, -32768};
    z.letzterStein = 399;
    const std::string code = z.Code();
    Rahmen voll;
    ASSERT_TRUE(voll.CodeLesen(code));
    EXPECT_LE(code.size(), Zustand::LaengsterCode());
    EXPECT_GE(code.size() + 2, Zustand::LaengsterCode());
    EXPECT_LE(Zustand::LaengsterCode(), 300U);
}

struct CodeFall {
    const char* name;
    std::function<std::string(const std::string&)> machen;
};

class CodeKaputt : public ::testing::TestWithParam<CodeFall> {};

// A code that no input can reach, or that is not one, is refused whole, and the frame stays as it was.
TEST_P(CodeKaputt, IsRefusedAndChangesNothing)
{
    Rahmen r = entbuendelnHalb();
    const std::string vorher = r.ZustandText();
    const std::string code = GetParam().machen(r.Code());
    ASSERT_NE(code, r.Code());
    EXPECT_FALSE(r.CodeLesen(code)) << code;
    EXPECT_EQ(r.ZustandText(), vorher);
}

// The code of the half-done unbundle with one part of its state changed.
std::string codeMit(const std::function<void(Zustand&)>& aendern)
{
    Zustand z = *Zustand::AusText(entbuendelnHalb().ZustandText());
    aendern(z);
    return z.Code();
}

INSTANTIATE_TEST_SUITE_P(
    Codes, CodeKaputt,
    ::testing::Values(
        CodeFall{"Empty", [](const std::string&) { return std::string(); }},
        CodeFall{"TheStateText", [](const std::string&) { return entbuendelnHalb().ZustandText(); }},
        CodeFall{"ALaterFormat", [](const std::string& c) { return "3" + c.substr(1); }},
        CodeFall{"CutShortByOne", [](const std::string& c) { return c.substr(0, c.size() - 1); }},
        CodeFall{"ACharacterMore", [](const std::string& c) { return c + "A"; }},
        // The format before, with no check: its last character's filling bits set.
        CodeFall{"TheFillingBitsSet", [](const std::string& c) { return "1" + c.substr(1, c.size() - 4) + "_"; }},
        CodeFall{"NoRoomForItsCheck", [](const std::string&) { return std::string("2A"); }},
        CodeFall{"ACharacterOutsideTheAlphabet",
                 [](const std::string& c) { return c.substr(0, 3) + "+" + c.substr(4); }},
        CodeFall{"LongerThanAnyCode", [](const std::string& c) { return c + std::string(100000, 'A'); }},
        CodeFall{"AllZeroBits", [](const std::string& c) { return "1" + std::string(c.size(), 'A'); }},
        CodeFall{"AllZeroBitsWithACheck", [](const std::string& c) { return "2" + std::string(c.size(), 'A'); }},
        CodeFall{"ALastCellBeyondTheFrame",
                 [](const std::string&) { return codeMit([](Zustand& z) { z.letzterStein = 400; }); }},
        CodeFall{"ABundleIntoTheOnes",
                 [](const std::string&) {
                     return codeMit([](Zustand& z) {
                         z.bewegung = Zustand::Bewegung::Buendeln;
                         z.zielFeld = 0;
                     });
                 }},
        CodeFall{"AMoveWhoseSourceLostItsMark",
                 [](const std::string&) { return codeMit([](Zustand& z) { z.inhalt[1][1] = '1'; }); }},
        CodeFall{"AMoveAtItsGoal", [](const std::string&) { return codeMit([](Zustand& z) { z.zielStart = -6; }); }},
        CodeFall{"ACountFarAheadOfItsStones",
                 [](const std::string&) { return codeMit([](Zustand& z) { z.anzahl[3] = 32767; }); }}),
    [](const ::testing::TestParamInfo<CodeFall>& info) { return std::string(info.param.name); });

}  // namespace
