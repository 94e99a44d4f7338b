// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <span>
#include <string_view>
#include <utility>

// The compiled catalogues of every translated language, built into a program that has no files to
// fetch them from: the desktop program and the model's tests (library kataloge, po/Sprachen.cmake).
namespace Kataloge {

// Each language's code and its catalogue, as msgfmt wrote it.
std::span<const std::pair<std::string_view, std::string_view>> eingebaut();
// Hands every built-in catalogue to Sprachen; false where one was refused.
bool alleLaden();

}  // namespace Kataloge
