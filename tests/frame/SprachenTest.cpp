// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "Katalog.h"
#include "Kataloge.h"
#include "Rahmen.h"
#include "RahmenHilfen.h"
#include "Sprachen.h"
#include "Texte.h"
#include "Uebersetzen.h"
#include "Veraendern.h"

namespace {

// Checks the frame's words from the bytes of a catalogue to the finished sentence: reading,
// choosing a language, filling placeholders and taking plural forms. Damaged copies of a built-in
// catalogue go straight to Katalog::Lesen, while the tests on whole sentences load the built-in
// catalogues first and then switch with Sprachen::waehlen. The chosen language is shared by the
// whole test program and the functions of Texte answer in it, so the fixtures that switch it go
// back to index 0, German, after each test. The broad tests run one list of words, from
// alleWorte(), through the languages and look at each text or compare it with the German at the
// same place.
std::string_view eingebaut(std::string_view code)
{
    for (const auto& [c, mo] : Kataloge::eingebaut())
        if (c == code)
            return mo;
    // A code without a built-in catalogue gives an empty view and no error; the tests here ask
    // only for "en".
    return {};
}

// Each test leaves the frame speaking German, as every other test expects.
class Sprache : public ::testing::Test {
protected:
    // A failed ASSERT in SetUp skips the test's body, so no test goes on with catalogues that did
    // not load; TearDown still runs.
    void SetUp() override { ASSERT_TRUE(Kataloge::alleLaden()); }
    void TearDown() override { Sprachen::waehlen(0); }
};

// Every language the frame speaks has its catalogue built in, and each is taken.
TEST_F(Sprache, EveryTranslatedLanguageLoads)
{
    // Other tests rely on this place: waehlen(0) means German, and loops over the translated
    // languages start at 1.
    ASSERT_EQ(Sprachen::alle().front().code, "de");
    // The one more is German, which is the source of the words and has no catalogue.
    ASSERT_EQ(Sprachen::alle().size(), Kataloge::eingebaut().size() + 1);
    for (std::size_t i = 0; i < Sprachen::alle().size(); ++i)
        EXPECT_TRUE(Sprachen::geladen(static_cast<int>(i))) << Sprachen::alle()[i].code;
}

// One way to spoil a good reading. The function may change any of the three things given to
// Katalog::Lesen: the bytes, the language expected or the number of plural forms expected.
struct Verderben {
    const char* name;
    std::function<void(std::string& mo, std::string& sprache, int& formen)> tun;
};

class KatalogVerdorben : public ::testing::TestWithParam<Verderben> {};

// A fetched catalogue is anyone's input: one that is not this language's, whole and well formed, is
// refused whole, and the frame keeps the words it had.
TEST_P(KatalogVerdorben, IsRefusedWhole)
{
    // A copy of its own, since the cases overwrite and shorten it.
    std::string mo(eingebaut("en"));
    std::string sprache = "en";
    int formen = 2;
    // The untouched input has to be accepted first; only then is the refusal below owed to the one
    // change that the case makes.
    ASSERT_TRUE(Katalog::Lesen(mo, sprache, formen).has_value());
    GetParam().tun(mo, sprache, formen);
    EXPECT_FALSE(Katalog::Lesen(mo, sprache, formen).has_value());
}

// Overwrites four bytes from offset bei with a 32-bit number, lowest byte first: 0x20000 becomes
// 00 00 02 00. The four bytes must lie inside mo, as nothing here checks it or makes the string
// longer.
void setzeWort(std::string& mo, std::size_t bei, std::uint32_t wert)
{
    for (std::size_t i = 0; i < 4; ++i)
        mo[bei + i] = static_cast<char>((wert >> (8 * i)) & 0xFFU);
}

// Offsets 4, 8 and 16 are words in the header of a gettext MO file: its revision, its number of
// strings and where the table of translations starts. 0x20000 is major revision 2, and a table
// that starts at mo.size() begins just past the last byte. Twenty bytes end inside the header. The
// last two cases leave the bytes whole and change what is asked of them: English taken for
// Turkish, and three plural forms wanted where the catalogue has two.
INSTANTIATE_TEST_SUITE_P(
    Faelle, KatalogVerdorben,
    ::testing::Values(
        Verderben{"Empty", [](std::string& mo, auto&, auto&) { mo.clear(); }},
        Verderben{"CutInItsHeader", [](std::string& mo, auto&, auto&) { mo.resize(20); }},
        Verderben{"CutShort", [](std::string& mo, auto&, auto&) { mo.resize(mo.size() - 1); }},
        Verderben{"CutInHalf", [](std::string& mo, auto&, auto&) { mo.resize(mo.size() / 2); }},
        Verderben{"NotACatalogue", [](std::string& mo, auto&, auto&) { mo[0] = 'x'; }},
        Verderben{"ANewerFormat", [](std::string& mo, auto&, auto&) { setzeWort(mo, 4, 0x20000U); }},
        Verderben{"MoreEntriesThanItHolds", [](std::string& mo, auto&, auto&) { setzeWort(mo, 8, 0xFFFFFFFFU); }},
        Verderben{"ATableBeyondItsEnd",
                  [](std::string& mo, auto&, auto&) { setzeWort(mo, 16, static_cast<std::uint32_t>(mo.size())); }},
        Verderben{"AnotherLanguages", [](auto&, std::string& sprache, auto&) { sprache = "tr"; }},
        Verderben{"APluralFormTooFew", [](auto&, auto&, int& formen) { formen = 3; }}),
    [](const ::testing::TestParamInfo<Verderben>& info) { return std::string(info.param.name); });

TEST_F(Sprache, ARefusedCatalogueLeavesTheWordsAsTheyWere)
{
    const int englisch = Sprachen::finde("en");
    ASSERT_TRUE(Sprachen::waehlen(englisch));
    // Kept as a string of its own, to be compared after the refused loading.
    const std::string titel = Texte::verndTitel();
    const std::string_view mo = eingebaut("en");
    // One byte short of a good catalogue, offered for the language in use: the words on show would
    // change if any of it were taken over.
    EXPECT_FALSE(Sprachen::laden(englisch, mo.substr(0, mo.size() - 1)));
    EXPECT_EQ(Texte::verndTitel(), titel);
    EXPECT_FALSE(Sprachen::laden(0, mo)) << "German is the source, never a catalogue";
    EXPECT_FALSE(Sprachen::waehlen(-1));
    // size() is the first index past the list, as -1 is the last one before it. Both must be
    // refused and leave English chosen.
    EXPECT_FALSE(Sprachen::waehlen(static_cast<int>(Sprachen::alle().size())));
    EXPECT_EQ(Sprachen::aktuelle(), englisch);
}

// The tags stand in the user's order of preference; sprache is the code of the language that must
// come out.
struct Wahl {
    const char* name;
    std::vector<std::string> tags;
    const char* sprache;
};

class Passend : public ::testing::TestWithParam<Wahl> {};

// The first of the user's languages that the frame speaks, by the language alone; German where the
// frame speaks none of them.
TEST_P(Passend, IsTheFirstTheFrameSpeaks)
{
    // passend() gives an index into alle(), not a code. With no match it gives German's index and
    // not a negative number, so it can be used here without a check.
    EXPECT_EQ(Sprachen::alle()[static_cast<std::size_t>(Sprachen::passend(GetParam().tags))].code, GetParam().sprache);
}

// Order counts before closeness: for fr-FR, tr-TR, en the answer is Turkish, though "en" would
// match to the letter. Only the part before the first "-" or "_" decides, in capitals or not, so
// "uk_UA.UTF-8" is uk. A tag that is empty or of a language the frame lacks is passed over, and an
// empty list gives German.
INSTANTIATE_TEST_SUITE_P(Faelle, Passend,
                         ::testing::Values(Wahl{"German", {"de-DE", "en"}, "de"}, Wahl{"English", {"en-US"}, "en"},
                                           Wahl{"AfterOneItLacks", {"fr-FR", "tr-TR", "en"}, "tr"},
                                           Wahl{"NoneItSpeaks", {"pt-BR", "fr"}, "de"}, Wahl{"NoneAtAll", {}, "de"},
                                           Wahl{"InCapitals", {"AR"}, "ar"},
                                           Wahl{"AsTheDesktopWritesIt", {"uk_UA.UTF-8"}, "uk"},
                                           Wahl{"WithAScript", {"zh-Hant-TW", "pl-PL"}, "pl"},
                                           Wahl{"AnEmptyTag", {"", "en"}, "en"}),
                         [](const ::testing::TestParamInfo<Wahl>& info) { return std::string(info.param.name); });

// The values are text already, also for %d; text is the whole result expected.
struct Muster {
    const char* name;
    const char* muster;
    std::vector<std::string> werte;
    const char* text;
};

class Einsetzen : public ::testing::TestWithParam<Muster> {};

TEST_P(Einsetzen, PutsEachValueInItsPlace)
{
    EXPECT_EQ(einsetzenListe(GetParam().muster, std::span<const std::string>(GetParam().werte)), GetParam().text);
}

// "%2$d" takes the second value, counted from 1, and a bare "%d" the next in turn. A value that is
// not there leaves nothing, and a numbered placeholder does not use up a turn: "%3$d und %d" with
// the one value "1" gives " und 1". A "%" that starts no placeholder stays as it is, while "%%"
// gives a single one. The last case has a number too large for any integer type, which must count
// as a value that is lacking.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Einsetzen,
    ::testing::Values(Muster{"InOrder", "Feld %d, Stein %d", {"1", "5"}, "Feld 1, Stein 5"},
                      Muster{"Numbered", "Feld %1$d: Anzahl %2$d", {"2", "-3"}, "Feld 2: Anzahl -3"},
                      Muster{"Reordered", "%2$s ← %1$s", {"a", "b"}, "b ← a"},
                      Muster{"OneValueTwice", "von %1$d nach %2$d: in %2$d", {"1", "2"}, "von 1 nach 2: in 2"},
                      Muster{"APercentSign", "100%% %s", {"x"}, "100% x"},
                      Muster{"NoPlaceholder", "50 % mehr %", {}, "50 % mehr %"},
                      Muster{"AValueItLacks", "%3$d und %d", {"1"}, " und 1"},
                      Muster{"AHugeNumber", "%99999999999999999999$d.", {"1"}, "."}),
    [](const ::testing::TestParamInfo<Muster>& info) { return std::string(info.param.name); });

// The counts at which the six languages' plural rules differ among them.
constexpr std::array<int, 7> kAnzahlen = {0, 1, 2, 5, 11, 22, 101};

// Every word of the frame, each sentence with a count at each of those counts.
std::vector<std::pair<std::string, std::string>> alleWorte()
{
    // A board with an unbundle from field 1 waiting; the last entry needs it, for the description
    // of another field's button meanwhile.
    Rahmen wartet = entbuendelnHalb();
    // Each entry is a name for the failure message and the text in the language chosen now.
    // NoWordIsGermanInEveryLanguage compares two such lists place by place, so the number and
    // order of the entries must not depend on the language. A new function of Texte is tested only
    // once it is added here.
    std::vector<std::pair<std::string, std::string>> w = {
        {"steinName", Texte::steinName(257)},
        {"steinZustand", Texte::steinZustand({})},
        {"stein", Texte::stein(3, {1, true})},
        {"brett", Texte::brett()},
        {"aktionLegen", Texte::aktionLegen()},
        {"aktionLegenHinweis", Texte::aktionLegenHinweis()},
        {"aktionMarkieren", Texte::aktionMarkieren()},
        {"aktionMarkierenHinweis", Texte::aktionMarkierenHinweis()},
        {"aktionDruecken", Texte::aktionDruecken()},
        {"aktionWaehlen", Texte::aktionWaehlen()},
        {"seiteBrowserZuAlt", Texte::seiteBrowserZuAlt()},
        {"seiteNichtGeladen", Texte::seiteNichtGeladen()},
        {"seiteOhneSkript", Texte::seiteOhneSkript()},
        {"seiteLaedtNoch", Texte::seiteLaedtNoch()},
        {"seiteNeuLaden", Texte::seiteNeuLaden()},
        {"keinBrettLink", Texte::keinBrettLink()},
        {"keinBrettEingefuegt", Texte::keinBrettEingefuegt()},
        {"leiste", Texte::leiste()},
        {"teilen", Texte::teilen()},
        {"teilenHinweis", Texte::teilenHinweis()},
        {"neu", Texte::neu()},
        {"neuHinweis", Texte::neuHinweis()},
        {"hilfe", Texte::hilfe()},
        {"hilfeHinweis", Texte::hilfeHinweis()},
        {"sprache", Texte::sprache()},
        {"spracheHinweis", Texte::spracheHinweis()},
        {"geleert", Texte::geleert()},
        {"zurueck", Texte::zurueck()},
        {"zurueckHinweis", Texte::zurueckHinweis()},
        {"teilenErklaerung", Texte::teilenErklaerung()},
        {"qrCode", Texte::qrCode()},
        {"linkBeschriftung", Texte::linkBeschriftung()},
        {"linkKopieren", Texte::linkKopieren()},
        {"linkKopiert", Texte::linkKopiert()},
        {"weitergeben", Texte::weitergeben()},
        {"codeBeschriftung", Texte::codeBeschriftung()},
        {"ohneSeite", Texte::ohneSeite("/etc/xdg/s.conf", "Seite", "Adresse")},
        {"seiteBeschreibung", Texte::seiteBeschreibung()},
        {"verndTitel", Texte::verndTitel()},
        {"ok", Texte::ok()},
        {"schliessen", Texte::schliessen()},
        {"zahl", Texte::zahl(2, 34)},
        {"zahlHinweis", Texte::zahlHinweis()},
        {"mehr", Texte::mehr(1)},
        {"weniger", Texte::weniger(1)},
        {"farbeGelb", Texte::farbe(0)},
        {"farbeBlau", Texte::farbe(1)},
        {"gewaehlt", Texte::farbeGewaehlt(true)},
        {"nichtGewaehlt", Texte::farbeGewaehlt(false)},
        {"farbWahl", Texte::farbWahl()},
        {"bndln", Texte::bndln(0)},
        {"entBndln", Texte::entBndln(3)},
        {"bndlnBeschreibung", Texte::bndlnBeschreibung(Rahmen(), 0)},
        {"entBndlnBeschreibung", Texte::entBndlnBeschreibung(Rahmen(), 3)},
        {"codeKopieren", Texte::codeKopieren()},
        {"codeKopiert", Texte::codeKopiert()},
    };
    for (int z = 0; z < Veraendern::kZeilen; ++z)
        w.emplace_back("verndZeile" + std::to_string(z), Texte::verndZeile(3, z));
    for (const Belegung b : {Belegung{1, false}, Belegung{2, false}, Belegung{2, true}, Belegung{0, true}})
        w.emplace_back("steinZustand" + std::to_string(b.farbe), Texte::steinZustand(b));
    // The help's entries are named by their own translated text, so these names change with the
    // language and cannot serve to match entries between two lists.
    for (const HilfeAbschnitt& a : Texte::hilfeAbschnitte()) {
        w.emplace_back("hilfe " + a.titel, a.titel);
        for (const HilfeAbschnitt::Zeile& z : a.zeilen)
            w.emplace_back("hilfe " + z.tun, z.tun + " " + z.wirkung);
    }
    using Art = Ansage::Art;
    // These kinds of announcement are taken without a count. Each goes through ansagen() together
    // with a second announcement, so the joining of several into one text is tried as well.
    for (const Art art : {Art::BndlnBegonnen, Art::EntBndlnBegonnen, Art::Abgelehnt})
        w.emplace_back("ansage", Texte::ansagen({{art, 2, 1, 0}, {Art::Gesetzt, 0, 0, 3}}));
    // Three kinds at seven counts give 21 entries. The count goes into the name, so that a failure
    // tells which plural form is at fault.
    for (const int n : kAnzahlen) {
        const std::string bei = " at " + std::to_string(n);
        for (const Art art : {Art::BndlnVollendet, Art::EntBndlnVollendet, Art::Gesetzt})
            w.emplace_back("ansage" + bei, Texte::ansage({art, 1, 2, n}));
    }
    w.emplace_back("warten", Texte::entBndlnBeschreibung(wartet, 2));
    return w;
}

// The parameter is an index into Sprachen::alle(). The loading and the return to German are
// repeated here because the fixture Sprache takes no parameter.
class JedeSprache : public ::testing::TestWithParam<std::size_t> {
protected:
    void SetUp() override { ASSERT_TRUE(Kataloge::alleLaden()); }
    void TearDown() override { Sprachen::waehlen(0); }
};

// Every word, in every language: translated (no German stands in for a word a catalogue lacks), with
// every placeholder filled, and each sentence with a count in a form its catalogue has.
TEST_P(JedeSprache, HasEveryWord)
{
    ASSERT_TRUE(Sprachen::waehlen(static_cast<int>(GetParam())));
    // A running count that earlier tests may have raised, so only its growth over this test says
    // anything; it has to be read before alleWorte() asks for the words.
    const std::size_t vorher = ohneUebersetzung();
    for (const auto& [name, text] : alleWorte()) {
        EXPECT_FALSE(text.empty()) << name;
        // Any percent sign left over counts as an unfilled placeholder, so no text in the list may
        // contain a real one.
        EXPECT_EQ(text.find('%'), std::string::npos) << name << ": " << text;
    }
    EXPECT_EQ(ohneUebersetzung(), vorher) << "words fell back to German";
}

// The end of the range is exclusive, so the indexes run from German to the last language, and a
// language added to alle() gets its test by itself. The list is read when the tests are
// registered, before any fixture has loaded a catalogue.
INSTANTIATE_TEST_SUITE_P(Sprachen, JedeSprache, ::testing::Range<std::size_t>(0, Sprachen::alle().size()),
                         [](const ::testing::TestParamInfo<std::size_t>& info) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names; a code with a hyphen would have to be rewritten first.
                             return std::string(Sprachen::alle()[info.param].code);
                         });

// A word that does not go through the catalogues stays German in every language: each word differs
// from the German in one language at least.
TEST_F(Sprache, NoWordIsGermanInEveryLanguage)
{
    // Taken before any language is chosen here, so it is German only because each fixture leaves
    // German behind.
    const auto deutsch = alleWorte();
    std::vector<bool> uebersetzt(deutsch.size());
    for (std::size_t i = 1; i < Sprachen::alle().size(); ++i) {
        ASSERT_TRUE(Sprachen::waehlen(static_cast<int>(i)));
        const auto worte = alleWorte();
        // The comparison below goes by position and would read past the shorter list if the
        // lengths differed.
        ASSERT_EQ(worte.size(), deutsch.size());
        // Only the texts are compared, and one difference is enough: a word that happens to be the
        // same in German and one other language passes as soon as a third language has its own.
        for (std::size_t w = 0; w < worte.size(); ++w)
            uebersetzt[w] = uebersetzt[w] || worte[w].second != deutsch[w].second;
    }
    for (std::size_t w = 0; w < deutsch.size(); ++w)
        EXPECT_TRUE(uebersetzt[w]) << deutsch[w].first << ": " << deutsch[w].second;
}

// A sentence with a count takes the form that its language's rule gives for the count: Arabic's six,
// Polish's and Ukrainian's three, at the counts where they differ.
TEST_F(Sprache, ACountTakesItsLanguagesPluralForm)
{
    for (std::size_t i = 1; i < Sprachen::alle().size(); ++i) {
        const Sprachen::Sprache& s = Sprachen::alle()[i];
        ASSERT_TRUE(Sprachen::waehlen(static_cast<int>(i)));
        const Katalog* katalog = Sprachen::katalog();
        // Forms count from 0: with three of them, form 2 must be found and form 3 must not. That
        // ties the number of forms the frame assumes for a language to what its catalogue really
        // holds.
        ASSERT_TRUE(katalog->Finde("", "Feld %1$d hat jetzt %2$d Stein", s.formen - 1)) << s.code;
        ASSERT_FALSE(katalog->Finde("", "Feld %1$d hat jetzt %2$d Stein", s.formen)) << s.code;
        std::vector<bool> genommen(static_cast<std::size_t>(s.formen));
        for (const int n : kAnzahlen) {
            const int form = s.form(n);
            // Checked before the form is used as an index and to look up a pattern that is
            // dereferenced at once.
            ASSERT_TRUE(form >= 0 && form < s.formen) << s.code << " at " << n;
            genommen[static_cast<std::size_t>(form)] = true;
            // The expected sentence is put together from the catalogue's own pattern for that
            // form. Fields count from 0 inside the frame and from 1 in its words, so field 1 is
            // filled in as 2.
            EXPECT_EQ(Texte::ansage({Ansage::Art::Gesetzt, 1, 0, n}),
                      einsetzen(*katalog->Finde("", "Feld %1$d hat jetzt %2$d Stein", form), 2, n))
                << s.code << " at " << n;
        }
        // Without this a form could go untested unnoticed. By Arabic's usual rule the counts 0, 1,
        // 2, 5, 11 and 101 each take a form of their own, and 22 shares that of 11. A language
        // whose rule needs another count fails here until kAnzahlen has it.
        EXPECT_TRUE(std::all_of(genommen.begin(), genommen.end(), [](bool b) { return b; }))
            << s.code << ": the counts reach every form";
    }
}

// The words follow the language at once, the dialog's captions too, while the board and the dialog
// stay as they are; German comes back word for word.
TEST_F(Sprache, AChangeOfLanguageChangesTheWordsAndNothingElse)
{
    // The dialog open on the hundreds, then an unbundle from the tens begun beside it.
    Rahmen r;
    // One of the three tens is marked, as the unbundle begun below needs a stone to take.
    lege(r, 1, inhalt({1, 2, 3}, {2}));
    r.Zahl_Click(2);
    r.EntBndln_Click(1);
    ASSERT_TRUE(r.EntBndlnWartet(1));
    const std::string zustand = r.ZustandText();
    // Three sources are joined into one string: a caption of the open dialog, a stone's words and
    // the dialog's title.
    const std::string deutsch = r.Verndr().VerndOp(0) + Texte::stein(5, {}) + Texte::verndTitel();
    for (std::size_t i = 1; i < Sprachen::alle().size(); ++i) {
        ASSERT_TRUE(Sprachen::waehlen(static_cast<int>(i)));
        // The dialog is asked again after each switch though it was opened under German, so
        // captions stored at opening would show up here as unchanged.
        EXPECT_NE(r.Verndr().VerndOp(0) + Texte::stein(5, {}) + Texte::verndTitel(), deutsch)
            << Sprachen::alle()[i].code;
        // The dialog is open on field index 2, which the words call 3. The digit must be found in
        // every translation, Arabic included.
        EXPECT_NE(r.Verndr().VerndOp(0).find('3'), std::string::npos) << "the field's number stays a digit";
    }
    ASSERT_TRUE(Sprachen::waehlen(0));
    EXPECT_EQ(r.Verndr().VerndOp(0) + Texte::stein(5, {}) + Texte::verndTitel(), deutsch);
    // After a round through all languages the state text is the one from before the first switch,
    // so choosing a language leaves no trace in the board.
    EXPECT_EQ(r.ZustandText(), zustand);
    EXPECT_TRUE(r.Verndr().Aktiv);
    EXPECT_TRUE(r.EntBndlnWartet(1));
}

}  // namespace
