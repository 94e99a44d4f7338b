// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The model's edge: what a mouse handler receives, and the digits of the state and colour strings.

// The mouse button of a press, with the values the handlers were first written for.
enum class Knopf { Keiner = 0, Links = 1, Rechts = 2, Mitte = 4 };

// The modifier keys held during a press or a move: a set of bits.
enum class Umschalt { Keine = 0, Shift = 1, Ctrl = 2, Alt = 4 };

constexpr Umschalt operator|(Umschalt a, Umschalt b)
{
    return static_cast<Umschalt>(static_cast<int>(a) | static_cast<int>(b));
}

// A state digit ('0' empty, '1' stone, '2' marked) or colour digit ('1', '2'; '0' none) and its number.
constexpr int ziffernWert(char ziffer)
{
    return ziffer - '0';
}
constexpr char ziffer(int wert)
{
    return static_cast<char>('0' + wert);
}
