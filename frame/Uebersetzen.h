// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

// The model's words in the language it speaks now (Sprachen), looked up by their German. xgettext
// finds the words for the translators' template by these names (po/CMakeLists.txt).

// A German text, in the language spoken now.
std::string tr(const char* text);
// The same in a context, which tells two meanings of one German text apart.
std::string trc(const char* kontext, const char* text);
// A sentence with a count, in the plural form that the language spoken now takes for `anzahl`.
std::string trn(const char* einzahl, const char* mehrzahl, long anzahl);
// How many texts were asked for in another language than German since the start, and found no
// translation there, so that the German stood in: a catalogue that lacks a word.
std::size_t ohneUebersetzung();
// Marks a German text for the template where it is not translated at once.
constexpr const char* wortc(const char* /*kontext*/, const char* text)
{
    return text;
}

// The text with each "%1$d", "%2$s" … (or, in order, "%d" and "%s") replaced by that value, and
// "%%" by "%": the placeholders of gettext's c-format, which msgfmt checks in each translation.
// A placeholder without its value stands for nothing; any other "%" stays as it is.
std::string einsetzenListe(std::string_view muster, std::span<const std::string> werte);

inline std::string alsText(int zahl)
{
    return std::to_string(zahl);
}
inline std::string alsText(std::string text)
{
    return text;
}

template <class... T>
std::string einsetzen(std::string_view muster, const T&... werte)
{
    // On the stack: a cell's name is worded for every cell a drag changes.
    const std::array<std::string, sizeof...(T)> texte = {alsText(werte)...};
    return einsetzenListe(muster, texte);
}
