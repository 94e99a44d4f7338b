// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>
#include <vector>

// Which element of the page, and which of its attributes, shows which of the model's words, in the
// language the model speaks now: every word of the page that does not follow the frame's state. The
// page's build writes the page's HTML from it, and the same table in each language as a file of its
// own, which the page fetches when that language is chosen and applies as it stands, each word to
// its place. The words that follow the state (a cell's name, a count, a button's caption) the page
// asks of the model itself.
class SeitenWorte {
public:
    struct Wort {
        std::string ort;       // a CSS selector that finds one element: "#Teilen", "title", "html"
        std::string attribut;  // the attribute, or empty for the element's text, or "html" for its
                               // content written as HTML
        std::string text;
    };

    static std::vector<Wort> alle();
    // The table as JSON, an array of [ort, attribut, text]; one text as a JSON string.
    static std::string json(const std::vector<Wort>& worte);
    static std::string jsonText(std::string_view text);
    // Text written into HTML, as text or as an attribute's value.
    static std::string escape(std::string_view text);
};
