// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One language's translations, read from the compiled catalogue that gettext's msgfmt writes (a .mo
// file) for that language's .po file. A page fetches it and hands it in, so it is read as anyone's
// input: a file cut short, another language's, or one with a plural form too few is refused whole.
class Katalog {
public:
    // Reads catalogue `mo`, which must say it is language `sprache`, whose sentences with a count
    // have `formen` plural forms.
    static std::optional<Katalog> Lesen(std::string_view mo, std::string_view sprache, int formen);

    // Plural form `form` of the translation of `text` in `kontext` (empty for none); form 0 for a
    // text without a count. Nothing where the catalogue has no translation.
    std::optional<std::string_view> Finde(std::string_view kontext, std::string_view text, int form = 0) const;

private:
    struct Eintrag {
        std::uint32_t schluessel;  // where the original starts: context, '\x04', then the (singular) text
        std::uint32_t schluesselLaenge;
        std::uint32_t text;  // where its translation starts: its plural forms, each ended by a NUL
        std::uint32_t textLaenge;
    };
    std::string_view schluessel(const Eintrag& e) const
    {
        return std::string_view(mo_).substr(e.schluessel, e.schluesselLaenge);
    }

    std::string mo_;
    std::vector<Eintrag> eintraege_;  // in the order of their originals, as msgfmt sorts them
};
