// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Prints what the number reading makes of every case of its table and of every file in the folders
// given, one line each, as the exact bits of the double: the native and the WebAssembly build of this
// program must print the same lines.

#include <algorithm>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "ZahlLesen.h"
#include "ZahlLesenFaelle.h"

namespace {

void zeile(const std::string& name, const std::string& text)
{
    const double wert = ZahlLesen(text);
    std::uint64_t bits = 0;
    std::memcpy(&bits, &wert, sizeof bits);
    std::printf("%s %016" PRIx64 "\n", name.c_str(), bits);
}

}  // namespace

int main(int argc, char** argv)
{
    for (const LeseFall& fall : zahlLesenFaelle())
        zeile(fall.name, fall.text);
    for (int a = 1; a < argc; ++a) {
        std::vector<std::filesystem::path> dateien;
        for (const auto& eintrag : std::filesystem::directory_iterator(argv[a]))
            dateien.push_back(eintrag.path());
        std::sort(dateien.begin(), dateien.end());
        for (const auto& datei : dateien) {
            std::ifstream ein(datei, std::ios::binary);
            const std::string text((std::istreambuf_iterator<char>(ein)), std::istreambuf_iterator<char>());
            zeile(datei.filename().string(), text);
        }
    }
    return 0;
}
