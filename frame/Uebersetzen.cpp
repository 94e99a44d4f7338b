// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Uebersetzen.h"

#include <cctype>
#include <optional>

#include "Katalog.h"
#include "Sprachen.h"

namespace {

// Counts requests, not distinct texts: one missing word asked for ten times adds ten.
std::size_t fehlend = 0;

// Form `form` of `text` in the language spoken now; nothing for German, which the source gives.
std::optional<std::string_view> uebersetzt(const char* kontext, const char* text, int form)
{
    const Katalog* katalog = Sprachen::katalog();
    if (katalog == nullptr)
        return std::nullopt;
    const auto gefunden = katalog->Finde(kontext, text, form);
    if (!gefunden)
        ++fehlend;
    return gefunden;
}

// The reference stays good because the list behind alle() is filled once and doesn't grow, and
// waehlen keeps the index within it.
const Sprachen::Sprache& jetzt()
{
    return Sprachen::alle()[static_cast<std::size_t>(Sprachen::aktuelle())];
}

}  // namespace

std::size_t ohneUebersetzung()
{
    return fehlend;
}

std::string tr(const char* text)
{
    return trc("", text);
}

std::string trc(const char* kontext, const char* text)
{
    const auto u = uebersetzt(kontext, text, 0);
    return u ? std::string(*u) : text;
}

std::string trn(const char* einzahl, const char* mehrzahl, long anzahl)
{
    // The language's own rule turns the count into a form number; the lookup goes by the singular
    // alone. In German, 1 gives form 0 and so einzahl, while 0 and 3 give form 1 and so mehrzahl.
    const int form = jetzt().form(anzahl);
    const auto u = uebersetzt("", einzahl, form);
    if (u)
        return std::string(*u);
    return form == 0 ? einzahl : mehrzahl;
}

std::string einsetzenListe(std::string_view muster, std::span<const std::string> werte)
{
    std::string aus;
    aus.reserve(muster.size() + 8);
    std::size_t naechster = 0;
    for (std::size_t i = 0; i < muster.size(); ++i) {
        if (muster[i] != '%') {
            aus += muster[i];
            continue;
        }
        if (i + 1 < muster.size() && muster[i + 1] == '%') {
            aus += '%';
            ++i;
            continue;
        }
        // "%N$d": value N, counted from 1; "%d": the next value in order.
        std::size_t k = i + 1;
        std::size_t stelle = 0;
        // Held below any count of values, however many digits follow.
        while (k < muster.size() && std::isdigit(static_cast<unsigned char>(muster[k])) != 0)
            stelle = std::min((stelle * 10) + static_cast<std::size_t>(muster[k++] - '0'), werte.size() + 1);
        // Digits without a following '$' make no placeholder: for "%5d" k goes back to the 5,
        // which is neither d nor s, so the text stays as written.
        const bool nummeriert = k > i + 1 && k < muster.size() && muster[k] == '$';
        if (nummeriert)
            ++k;
        else
            k = i + 1;
        if (k < muster.size() && (muster[k] == 'd' || muster[k] == 's')) {
            // For "%0$d" the subtraction wraps to the largest std::size_t, which, like a number
            // past the last value, fails the test below and writes nothing. Numbered placeholders
            // don't move naechster.
            const std::size_t wert = nummeriert ? stelle - 1 : naechster++;
            if (wert < werte.size())
                aus += werte[wert];
            // k is on the closing letter; the loop's own ++i steps past it.
            i = k;
            continue;
        }
        aus += '%';
    }
    return aus;
}
