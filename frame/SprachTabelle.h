// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <span>

#include "Sprachen.h"

// The translated languages as their catalogues describe them: code, own name, direction and plural
// rule, written at configure time from po/LINGUAS and each po/*.po (po/Sprachen.cmake).
namespace SprachTabelle {
std::span<const Sprachen::Sprache> uebersetzte();
}
