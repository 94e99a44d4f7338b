// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdio>
#include <cstdlib>
#include <string_view>

// A property a fuzz target checks: where it fails, the input is printed and the run ends, so that
// libFuzzer keeps the input as a crash.
inline void muss(bool bedingung, const char* was, std::string_view text)
{
    if (bedingung)
        return;
    std::fprintf(stderr, "%s: \"%.*s\"\n", was, static_cast<int>(text.size()), text.data());
    std::abort();
}
