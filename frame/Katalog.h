// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <map>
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

    // The translation of `text` in `kontext` (empty for none): its plural forms, one for a text
    // without a count; null where the catalogue has none.
    const std::vector<std::string>* Finde(std::string_view kontext, std::string_view text) const;

private:
    // Keyed as the catalogue keys them: context, '\x04', then the (singular) text.
    std::map<std::string, std::vector<std::string>, std::less<>> eintraege_;
};
