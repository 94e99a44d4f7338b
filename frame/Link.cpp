// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Link.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstddef>

namespace {

// What ends a word: spaces, and the brackets and quotes that a sentence, a mail or a chat puts
// around a link (the typographic ones in UTF-8). No code and no page address holds any of them.
constexpr std::string_view kTrennerAscii = " \t\r\n\v\f<>()[]{}\"'`";
constexpr std::array<std::string_view, 11> kTrennerUtf8 = {"\u00A0", "\u00AB", "\u00BB", "\u2018", "\u2019", "\u201A",
                                                           "\u201C", "\u201D", "\u201E", "\u2039", "\u203A"};
// What a sentence puts right after a link, taken off a word's end: no code ends in one of them.
constexpr std::string_view kSatzzeichen = ".,;:!?";
constexpr std::string_view kAuslassung = "\u2026";
// Between the code and a language: no code holds it, and mail and chat keep it in a link.
constexpr char kSpracheTrenner = '~';

int hexWert(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    const char klein = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return klein >= 'a' && klein <= 'f' ? klein - 'a' + 10 : -1;
}

// A messenger or a browser may write characters of a link as "%" and two hex digits, its '#' too.
std::string entschluesselt(std::string_view text)
{
    std::string aus;
    aus.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size()) {
            const int hoch = hexWert(text[i + 1]);
            const int tief = hexWert(text[i + 2]);
            if (hoch >= 0 && tief >= 0) {
                aus += static_cast<char>((hoch * 16) + tief);
                i += 2;
                continue;
            }
        }
        aus += text[i];
    }
    return aus;
}

// The length of the separator at the text's start, 0 where there is none.
std::size_t trenner(std::string_view text)
{
    if (!text.empty() && kTrennerAscii.find(text.front()) != std::string_view::npos)
        return 1;
    for (const std::string_view t : kTrennerUtf8)
        if (text.starts_with(t))
            return t.size();
    return 0;
}

std::string_view ohneSatzzeichen(std::string_view wort)
{
    for (;;) {
        if (!wort.empty() && kSatzzeichen.find(wort.back()) != std::string_view::npos)
            wort.remove_suffix(1);
        else if (wort.ends_with(kAuslassung))
            wort.remove_suffix(kAuslassung.size());
        else
            return wort;
    }
}

bool istSeite(std::string_view s)
{
    const auto beginnt = [s](std::string_view mit) {
        return s.size() > mit.size() && std::equal(mit.begin(), mit.end(), s.begin(), [](char a, char b) {
                   return std::tolower(static_cast<unsigned char>(a)) == b;
               });
    };
    return beginnt("https://") || beginnt("http://");
}

}  // namespace

std::vector<Link> Link::In(std::string_view text)
{
    const std::string klar = entschluesselt(text);
    std::vector<Link> links;
    std::string_view rest = klar;
    while (!rest.empty()) {
        std::size_t ende = 0;
        while (ende < rest.size() && trenner(rest.substr(ende)) == 0)
            ++ende;
        const std::string_view wort = ohneSatzzeichen(rest.substr(0, ende));
        rest.remove_prefix(ende < rest.size() ? ende + trenner(rest.substr(ende)) : ende);
        const auto raute = wort.rfind('#');
        const std::string_view code = raute == std::string_view::npos ? wort : wort.substr(raute + 1);
        if (code.empty())
            continue;
        const std::string_view seite = raute == std::string_view::npos ? std::string_view{} : wort.substr(0, raute);
        // A '~' with no language after it stays with the code, which then holds no board.
        auto tilde = code.rfind(kSpracheTrenner);
        if (tilde + 1 == code.size())
            tilde = std::string_view::npos;
        const std::string_view sprache = tilde == std::string_view::npos ? std::string_view{} : code.substr(tilde + 1);
        links.push_back({istSeite(seite) ? std::string(seite) : std::string(), std::string(code.substr(0, tilde)),
                         std::string(sprache)});
    }
    return links;
}

std::string Link::Fragment() const
{
    return sprache.empty() ? code : code + kSpracheTrenner + sprache;
}

std::string Link::Text() const
{
    return seite.empty() ? Fragment() : seite + '#' + Fragment();
}
