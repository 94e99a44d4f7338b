// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Fuzz target for reading a language's compiled catalogue, which the page fetches and hands in: it
// must never crash or read outside the file, and it takes a file only as a whole.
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
        // Every file one byte short of one that was taken lacks its end, and is refused.
        muss(!Katalog::Lesen(mo.substr(0, mo.size() - 1), "en", formen), "a catalogue cut short is taken", mo);
    }
    return 0;
}
