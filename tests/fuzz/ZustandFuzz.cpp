// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Fuzz target for reading a board from a link's code or a stored text: it must never crash, a
// board taken from a text stands in one of its words, a state text taken is written back exactly
// as it came, and the code of either is taken by a new frame.
#include <cstdint>
#include <string>
#include <string_view>

#include "Link.h"
#include "Muss.h"
#include "Rahmen.h"

namespace {

void codeGehtHinUndZurueck(const Rahmen& r, std::string_view eingabe)
{
    Rahmen wieder;
    muss(wieder.CodeLesen(r.Code()).has_value(), "the code of a board taken is refused", eingabe);
    muss(wieder.Code() == r.Code(), "the code of a board taken comes back otherwise", eingabe);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view eingabe(reinterpret_cast<const char*>(data), size);
    Rahmen ausCode;
    if (ausCode.CodeLesen(eingabe)) {
        bool steht = false;
        for (const Link& link : Link::In(eingabe)) {
            Rahmen allein;
            steht = steht || (allein.CodeLesen(link.code) && allein.Code() == ausCode.Code());
        }
        muss(steht, "a board taken from a text stands in none of its words", eingabe);
        codeGehtHinUndZurueck(ausCode, eingabe);
    }
    Rahmen ausText;
    if (ausText.ZustandLesen(eingabe)) {
        muss(ausText.ZustandText() == eingabe, "a text taken is written back otherwise", eingabe);
        codeGehtHinUndZurueck(ausText, eingabe);
    }
    return 0;
}
