// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "Rahmen.h"
#include "RahmenHilfen.h"

namespace {

// 347, laid from each field's first cell on: a teacher's task.
Rahmen aufgabe()
{
    Rahmen r;
    // Seven ones, four tens and three hundreds make 7 + 40 + 300 = 347; positions count from 1, as
    // lege() expects.
    lege(r, 0, inhalt({1, 2, 3, 4, 5, 6, 7}));
    lege(r, 1, inhalt({1, 2, 3, 4}));
    lege(r, 2, inhalt({1, 2, 3}));
    return r;
}

// The same two boards' codes as links made before the code had its check carry them.
constexpr const char* kAufgabeAlt = "1TLHySSQC8SQDCSeA";
// Both codes stay literal text, so reading them does not depend on what Code() writes today. This
// one must give the very board that entbuendelnHalb() clicks together, so a change to that
// helper's clicks fails AnOldLink.
constexpr const char* kEntbuendelnAlt = "1gEEW2gYTT4K";

// Ends in a slash and carries no "#": link() and the cases add the fragment themselves, and a
// link's seite is expected to be exactly this text.
constexpr const char* kSeite = "https://schule.example/steinrahmen/";

std::string link(const Rahmen& r)
{
    // One operand has to be a std::string, since two character pointers cannot be added.
    return kSeite + std::string("#") + r.Code();
}

// The board a case expects to be read; Keins stands for a refusal.
enum class Brett { Aufgabe, Entbuendeln, Keins };

// A row gives an input and what must be read from it. Where seite or sprache is left out, the
// input names no page or no language and the reading must say so with an empty string.
struct LinkFall {
    const char* name;
    // A function, so that the boards behind the input are clicked together when the test runs and
    // not while the table is being built.
    std::function<std::string()> eingabe;
    Brett brett;
    const char* seite = "";
    const char* sprache = "";
};

class LinkLesen : public ::testing::TestWithParam<LinkFall> {};

// A pasted text, an address or an argument is taken where exactly one board can be read from it,
// with the address of the page its link named and the language it names; anything else is refused
// whole.
TEST_P(LinkLesen, TakesTheOneBoardItHolds)
{
    const LinkFall& fall = GetParam();
    Rahmen r;
    // A single stone on the last position of field 3, which neither expected board has. A refusal
    // must leave it lying, and a board that is taken must replace it, not be added to it.
    r.Stein_MouseDown(stein(3, 100), Knopf::Links, Umschalt::Keine);
    const std::string vorher = r.ZustandText();
    const std::string eingabe = fall.eingabe();
    const std::optional<Link> gelesen = r.CodeLesen(eingabe);
    // A refusal is checked on both sides: no Link comes back, and the board's state text is the
    // one from before. The return keeps the empty optional from being read below.
    if (fall.brett == Brett::Keins) {
        EXPECT_FALSE(gelesen) << eingabe;
        EXPECT_EQ(r.ZustandText(), vorher);
        return;
    }
    ASSERT_TRUE(gelesen) << eingabe;
    EXPECT_EQ(gelesen->seite, fall.seite);
    EXPECT_EQ(gelesen->sprache, fall.sprache);
    // The expected board is laid afresh by clicks, so what was read from text is measured against
    // a board that never went through a code.
    EXPECT_EQ(r.ZustandText(), (fall.brett == Brett::Aufgabe ? aufgabe() : entbuendelnHalb()).ZustandText());
}

// The rows settle what counts as one board. The same board three times, once in an old code, is
// still one; two different boards are refused. Punctuation and brackets around a link fall away,
// but a letter glued to either end of a code spoils it, as does a missing last character. An
// address without a scheme still gives its board, with seite empty. A language follows the code
// after "~": "~tr." reads as tr, one link with a language and one without agree on it, and two
// different languages are refused even for the same board.
INSTANTIATE_TEST_SUITE_P(
    Eingaben, LinkLesen,
    ::testing::Values(
        LinkFall{"ACode", [] { return aufgabe().Code(); }, Brett::Aufgabe},
        LinkFall{"ALink", [] { return link(aufgabe()); }, Brett::Aufgabe, kSeite},
        LinkFall{"ALinkWithAMoveUnderWay", [] { return link(entbuendelnHalb()); }, Brett::Entbuendeln, kSeite},
        LinkFall{"AnOldCode", [] { return std::string(kAufgabeAlt); }, Brett::Aufgabe},
        LinkFall{"AnOldLink", [] { return kSeite + std::string("#") + kEntbuendelnAlt; }, Brett::Entbuendeln, kSeite},
        LinkFall{"AFragmentAlone", [] { return "#" + aufgabe().Code(); }, Brett::Aufgabe},
        LinkFall{"SpacesAround", [] { return "  " + link(aufgabe()) + "\r\n"; }, Brett::Aufgabe, kSeite},
        LinkFall{"AFullStopAfter", [] { return link(aufgabe()) + "."; }, Brett::Aufgabe, kSeite},
        LinkFall{"ACodeWithAFullStopAfter", [] { return aufgabe().Code() + "."; }, Brett::Aufgabe},
        LinkFall{"ACommaAfter", [] { return link(aufgabe()) + ", bis morgen"; }, Brett::Aufgabe, kSeite},
        LinkFall{"InBrackets", [] { return "(" + link(aufgabe()) + ")"; }, Brett::Aufgabe, kSeite},
        LinkFall{"InQuotes", [] { return "\"" + link(aufgabe()) + "\""; }, Brett::Aufgabe, kSeite},
        LinkFall{"InGermanQuotes", [] { return "„" + link(aufgabe()) + "“!"; }, Brett::Aufgabe, kSeite},
        LinkFall{"InAngleBrackets", [] { return "<" + link(aufgabe()) + ">"; }, Brett::Aufgabe, kSeite},
        LinkFall{"AMarkdownLink", [] { return "[Aufgabe](" + link(aufgabe()) + ")"; }, Brett::Aufgabe, kSeite},
        LinkFall{"ItsHashWrittenAsPercent23", [] { return kSeite + std::string("%23") + aufgabe().Code(); },
                 Brett::Aufgabe, kSeite},
        LinkFall{"InsideAMail",
                 [] { return "Liebe Klasse,\nhier die Aufgabe für morgen: " + link(aufgabe()) + ".\nViele Grüße"; },
                 Brett::Aufgabe, kSeite},
        LinkFall{"TheSameBoardTwice", [] { return link(aufgabe()) + "\n" + link(aufgabe()) + " " + kAufgabeAlt; },
                 Brett::Aufgabe, kSeite},
        LinkFall{"ALinkWithNoScheme", [] { return "schule.example/#" + aufgabe().Code(); }, Brett::Aufgabe},
        LinkFall{"TwoBoards", [] { return link(aufgabe()) + " und " + link(entbuendelnHalb()); }, Brett::Keins},
        LinkFall{"ALinkWithNoBoard", [] { return std::string(kSeite); }, Brett::Keins},
        LinkFall{"AnEmptyFragment", [] { return kSeite + std::string("#"); }, Brett::Keins},
        LinkFall{"OnlySpaces", [] { return std::string(" \t\n"); }, Brett::Keins},
        LinkFall{"OnlyWords", [] { return std::string("Hallo, hier ist nichts."); }, Brett::Keins},
        LinkFall{"ALinkCutShort", [] { return link(aufgabe()).substr(0, link(aufgabe()).size() - 1); }, Brett::Keins},
        LinkFall{"ACodeGluedToAWord", [] { return "Aufgabe" + aufgabe().Code(); }, Brett::Keins},
        LinkFall{"ACodeOfAnotherCharacter", [] { return link(aufgabe()) + "x"; }, Brett::Keins},
        LinkFall{"ALinkInTurkish", [] { return link(aufgabe()) + "~tr."; }, Brett::Aufgabe, kSeite, "tr"},
        LinkFall{"AnOldCodeInArabic", [] { return kAufgabeAlt + std::string("~ar"); }, Brett::Aufgabe, "", "ar"},
        LinkFall{"TheSameBoardWithAndWithoutALanguage", [] { return aufgabe().Code() + " " + link(aufgabe()) + "~uk"; },
                 Brett::Aufgabe, kSeite, "uk"},
        LinkFall{"ALanguageTheFrameLacks", [] { return link(aufgabe()) + "~fr"; }, Brett::Keins},
        LinkFall{"AnEmptyLanguage", [] { return link(aufgabe()) + "~"; }, Brett::Keins},
        LinkFall{"TwoLanguages", [] { return link(aufgabe()) + "~tr " + link(aufgabe()) + "~pl"; }, Brett::Keins}),
    [](const ::testing::TestParamInfo<LinkFall>& info) { return std::string(info.param.name); });

}  // namespace
