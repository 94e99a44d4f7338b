// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the German manual page from its template, with the usage section made of the model's help:
// the page, the window and the manual page say the same. Run by the build:
//   hilfeseite VORLAGE ZIEL
// replaces the line @BEDIENUNG@ of VORLAGE and writes the page to ZIEL.

#include <array>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>

#include "Texte.h"

namespace {

constexpr std::string_view kMarke = "@BEDIENUNG@";

// A UTF-8 text as roff: every character beyond ASCII by its code point, a hyphen as the minus sign
// it stands for here (the arrows <-- and -->), and a backslash as itself.
std::string roff(const std::string& text)
{
    std::string aus;
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            if (c == '\\')
                aus += "\\e";
            else if (c == '-')
                aus += "\\-";
            else
                aus += static_cast<char>(c);
            ++i;
            continue;
        }
        const int laenge = c >= 0xf0 ? 4 : c >= 0xe0 ? 3 : 2;
        char32_t zeichen = c & (0xff >> (laenge + 1));
        for (int k = 1; k < laenge && i + static_cast<std::size_t>(k) < text.size(); ++k)
            zeichen = (zeichen << 6) | (static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]) & 0x3f);
        std::array<char, 16> name{};
        std::snprintf(name.data(), name.size(), "\\[u%04X]", static_cast<unsigned>(zeichen));
        aus += name.data();
        i += static_cast<std::size_t>(laenge);
    }
    // A line that starts with a dot or an apostrophe would be a request.
    if (!aus.empty() && (aus.front() == '.' || aus.front() == '\''))
        aus.insert(0, "\\&");
    return aus;
}

std::string bedienung()
{
    std::ostringstream s;
    for (const HilfeAbschnitt& abschnitt : Texte::hilfeAbschnitte()) {
        s << ".SS \"" << roff(abschnitt.titel) << "\"\n";
        for (const HilfeAbschnitt::Zeile& z : abschnitt.zeilen)
            s << ".TP\n.B " << roff(z.tun) << '\n' << roff(z.wirkung) << ".\n";
    }
    return s.str();
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::cerr << "usage: hilfeseite VORLAGE ZIEL\n";
        return 2;
    }
    std::ifstream vorlage(argv[1]);
    if (!vorlage) {
        std::cerr << "hilfeseite: cannot read " << argv[1] << '\n';
        return 1;
    }
    std::ostringstream seite;
    bool ersetzt = false;
    for (std::string zeile; std::getline(vorlage, zeile);) {
        if (zeile == kMarke) {
            seite << bedienung();
            ersetzt = true;
        } else {
            seite << zeile << '\n';
        }
    }
    if (!ersetzt) {
        std::cerr << "hilfeseite: no line " << kMarke << " in " << argv[1] << '\n';
        return 1;
    }
    std::ofstream ziel(argv[2]);
    ziel << seite.str();
    return ziel ? 0 : 1;
}
