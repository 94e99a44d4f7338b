// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The frame's state as it is kept and as it travels: each cell with its colour and mark, the counts,
// the chosen colour, the field and cell last clicked, and a move under way with its target and the
// target's count at its start. Written as the state text a tab keeps, or as the short code a link
// carries. Reading either refuses, whole, what its writing would not give back exactly; whether the
// state is one the frame can reach is the frame's own rule.
struct Zustand {
    static constexpr int kFelder = 4;
    static constexpr int kZeilen = 10;
    static constexpr int kSpalten = 10;
    static constexpr int kSteine = kZeilen * kSpalten;  // cells of one field

    enum class Bewegung : std::uint8_t { Keine, Buendeln, Entbuendeln };

    // Per field, one digit a cell: its state (empty, stone, marked) and its colour (none, 1, 2). An
    // empty cell may keep the colour of the stone it last held, which it never shows.
    std::array<std::string, kFelder> inhalt;
    std::array<std::string, kFelder> farben;
    std::array<std::int16_t, kFelder> anzahl{};
    char farbe = '1';
    int feldnr = 0;
    std::int16_t letzterStein = -1;
    Bewegung bewegung = Bewegung::Keine;
    std::int16_t zielFeld = 0;
    std::int16_t zielStart = 0;

    bool operator==(const Zustand&) const = default;

    // The state text: readable, and every digit kept.
    std::string Text() const;
    static std::optional<Zustand> AusText(std::string_view text);

    // The code, short and safe in an address: what the frame shows, with no colour of an empty cell,
    // and a check that refuses a code with a character changed or two swapped. Written only of a
    // state the frame can reach, where a move's target holds at least its start. Codes of the
    // format before, with no check, are still read.
    std::string Code() const;
    static std::optional<Zustand> AusCode(std::string_view code);
    // The longest code any state has: a full frame with the widest counts and a move.
    static std::size_t LaengsterCode();

private:
    // The code's characters between its format digit and its check.
    std::string zeichen() const;
};
