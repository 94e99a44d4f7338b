// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

class Katalog;

// The languages the frame speaks, and the one it speaks now, for the whole program. German is the
// source of every word and is always there; the others come from their translators' catalogues
// (po/*.po), which a face hands in compiled: the desktop has them built in, the page fetches one
// when it is chosen. The frame's geometry and rules are the same in every language.
namespace Sprachen {

struct Sprache {
    std::string_view code;  // as in po/LINGUAS and a link's "~"
    std::string_view name;  // in the language itself, as the language menu shows it
    bool rechtsNachLinks;   // its words read right to left
    int formen;             // how many plural forms its sentences have
    int (*form)(long n);    // which of them a count takes
};

// German first, then the translated languages in po/LINGUAS's order.
std::span<const Sprache> alle();
// The index of the language with this code, -1 where the frame has none.
int finde(std::string_view code);
// The first of the user's languages (tags as browsers and desktops give them, "pt-BR" or "de_AT",
// most wanted first) that the frame speaks, by the language alone; German where it speaks none.
int passend(const std::vector<std::string>& tags);

// Hands in the compiled catalogue (a .mo file) of language `index`. Refused whole, and false,
// where it isn't that language's complete, well-formed catalogue.
bool laden(int index, std::string_view mo);
bool geladen(int index);
// Speaks language `index` from now on: false, and no change, where its words are not loaded.
bool waehlen(int index);
int aktuelle();

// The catalogue of the language spoken now: none for German, whose words are the source's.
const Katalog* katalog();

}  // namespace Sprachen
