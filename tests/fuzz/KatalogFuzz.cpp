// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Fuzz target for reading a language's compiled catalogue, which the page fetches and hands in: it
// must never crash or read outside the file (the sanitizers tell), and what it takes it looks up
// alike every time.
#include <cstdint>
#include <string_view>

#include "Katalog.h"
#include "Muss.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view mo(reinterpret_cast<const char*>(data), size);
    for (const int formen : {2, 3, 6}) {
        const auto k = Katalog::Lesen(mo, "en", formen);
        if (!k)
            continue;
        const bool da = k->Finde("", "Feld %1$d hat jetzt %2$d Stein").has_value();
        muss(!da
                 || (k->Finde("", "Feld %1$d hat jetzt %2$d Stein", formen - 1)
                     && !k->Finde("", "Feld %1$d hat jetzt %2$d Stein", formen)),
             "a catalogue taken has a sentence with a count in another number of forms", mo);
    }
    return 0;
}
