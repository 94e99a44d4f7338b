# SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later

# Writes ORDNER/Eingebaut.cpp: each compiled catalogue ORDNER/<code>.mo of SPRACHEN as a string of
# the program, byte for byte. Run by the build (po/Sprachen.cmake).
set(daten "")
set(tabelle "")
foreach(code IN LISTS SPRACHEN)
  file(READ ${ORDNER}/${code}.mo hex HEX)
  string(REGEX REPLACE "(..)" "\\\\x\\1" hex "${hex}")
  string(APPEND daten "constexpr char k_${code}[] = \"${hex}\";\n")
  string(APPEND tabelle "    {\"${code}\", {k_${code}, sizeof k_${code} - 1}},\n")
endforeach()
file(WRITE ${ORDNER}/Eingebaut.cpp.neu "// Written by po/Einbetten.cmake from the compiled catalogues.
#include <array>
#include <string_view>
#include <utility>

#include \"Kataloge.h\"

// NOLINTBEGIN
namespace {
${daten}}  // namespace

std::span<const std::pair<std::string_view, std::string_view>> Kataloge::eingebaut()
{
    static constexpr std::pair<std::string_view, std::string_view> kKataloge[] = {
${tabelle}    };
    return kKataloge;
}
// NOLINTEND
")
file(COPY_FILE ${ORDNER}/Eingebaut.cpp.neu ${ORDNER}/Eingebaut.cpp ONLY_IF_DIFFERENT)
