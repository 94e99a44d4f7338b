// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

// The address of the web page a board's link opens. A school sets it for every machine in the
// system-wide settings; a link the program was given names it too, and is used from then on.
class Seitenadresse {
public:
    // Reads the setting: `Adresse` in section `[Seite]` of steinrahmen/steinrahmen.conf in the
    // first directory of XDG_CONFIG_DIRS that has it (/etc/xdg by default).
    Seitenadresse();

    // "" where none is known.
    const std::string& adresse() const { return adresse_; }
    // The address of a link the program was given; "" (a bare code) keeps the one known.
    void uebernehmen(const std::string& adresse);
    // The link that opens `code` on the page in the language `sprache` ("" for the reader's own),
    // or "" where no address is known.
    std::string link(const std::string& code, const std::string& sprache) const;
    // Where a school sets the address, in the panel's words.
    std::string ohneSeite() const;

private:
    std::string datei_;
    std::string adresse_;
};
