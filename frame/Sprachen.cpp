// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Sprachen.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "Katalog.h"
#include "SprachTabelle.h"
#include "Uebersetzen.h"

namespace {

// German, the source: its own name, and its plural rule as gettext writes it for German.
int deutscheForm(long n)
{
    return n != 1 ? 1 : 0;
}

struct Stand {
    std::vector<Sprachen::Sprache> sprachen;
    std::vector<std::optional<Katalog>> kataloge;
    int aktuell = 0;
};

Stand& stand()
{
    static Stand s = [] {
        Stand neu;
        // TRANSLATORS: your language's name in your language, as the language menu shows it.
        const std::string_view name = wortc("Sprache", "Deutsch");
        // TRANSLATORS: "rtl" where your language reads right to left, else "ltr".
        const bool rechtsNachLinks = std::string_view(wortc("Schreibrichtung", "ltr")) == "rtl";
        neu.sprachen.push_back({"de", name, rechtsNachLinks, 2, deutscheForm});
        const auto uebersetzt = SprachTabelle::uebersetzte();
        neu.sprachen.insert(neu.sprachen.end(), uebersetzt.begin(), uebersetzt.end());
        neu.kataloge.resize(neu.sprachen.size());
        return neu;
    }();
    return s;
}

bool gueltig(int index)
{
    return index >= 0 && static_cast<std::size_t>(index) < stand().sprachen.size();
}

// "pt-BR", "de_AT.UTF-8" and "EN" all name their language by the letters before the first '-', '_'
// or '.', in either case.
std::string sprachteil(std::string_view tag)
{
    std::string teil(tag.substr(0, tag.find_first_of("-_.@")));
    std::transform(teil.begin(), teil.end(), teil.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return teil;
}

}  // namespace

namespace Sprachen {

std::span<const Sprache> alle()
{
    return stand().sprachen;
}

int finde(std::string_view code)
{
    const auto& s = stand().sprachen;
    const auto it = std::find_if(s.begin(), s.end(), [code](const Sprache& l) { return l.code == code; });
    return it == s.end() ? -1 : static_cast<int>(it - s.begin());
}

int passend(const std::vector<std::string>& tags)
{
    for (const std::string& tag : tags) {
        const int index = finde(sprachteil(tag));
        if (index >= 0)
            return index;
    }
    return 0;
}

bool laden(int index, std::string_view mo)
{
    if (!gueltig(index) || index == 0)
        return false;
    const Sprache& s = stand().sprachen[static_cast<std::size_t>(index)];
    std::optional<Katalog> k = Katalog::Lesen(mo, s.code, s.formen);
    if (!k)
        return false;
    stand().kataloge[static_cast<std::size_t>(index)] = std::move(k);
    return true;
}

bool geladen(int index)
{
    return index == 0 || (gueltig(index) && stand().kataloge[static_cast<std::size_t>(index)].has_value());
}

bool waehlen(int index)
{
    if (!geladen(index))
        return false;
    stand().aktuell = index;
    return true;
}

int aktuelle()
{
    return stand().aktuell;
}

const Katalog* katalog()
{
    const auto& k = stand().kataloge[static_cast<std::size_t>(stand().aktuell)];
    return k ? &*k : nullptr;
}

}  // namespace Sprachen
