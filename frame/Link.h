// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>
#include <vector>

// A board as users pass it on: a link with the board's code after its '#', or the code alone, and
// after either a '~' and the language it opens in, where one was chosen. Found
// in a paste, an address's fragment or an argument as teachers and children send them: inside a
// sentence, in brackets or quotes, with a full stop after it, or with its '#' written as "%23".
struct Link {
    std::string seite;  // the page's http or https address up to the '#'; empty for a code alone
    std::string code;
    std::string sprache;  // a language's code (Sprachen); empty for the one the reader's device speaks

    bool operator==(const Link&) const = default;

    // What follows the '#': the code, and the language where one is given.
    std::string Fragment() const;
    // The whole link, or the fragment alone where no page is known.
    std::string Text() const;

    // Every word of the text that may carry a board, in order, with the sentence's punctuation and
    // quotes around it taken away. Whether a code holds a board is the board's own reading.
    static std::vector<Link> In(std::string_view text);
};
