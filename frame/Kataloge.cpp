// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Kataloge.h"

#include "Sprachen.h"

// Registers the built-in translations one by one, remembering any refusal.
bool Kataloge::alleLaden()
{
    bool alle = true;
    // The call stands left of && so that one refusal skips no later catalogue.
    for (const auto& [code, mo] : eingebaut())
        alle = Sprachen::laden(Sprachen::finde(code), mo) && alle;
    return alle;
}
