// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <limits>
#include <string>
#include <vector>

// The number reading's cases with the value each text reads as: checked by the model's tests, and
// read by both the native and the WebAssembly build, which must agree on every one.
struct LeseFall {
    // Used as the end of a test's name, so it must be unique and hold only letters, digits or
    // underscores.
    const char* name;
    std::string text;
    // Compared for exact equality, without a tolerance, so it must be the very double the reading
    // yields.
    double erwartet;
};

// Inline, so that several source files can include this header without defining the function
// twice.
inline std::vector<LeseFall> zahlLesenFaelle()
{
    // A number too large for a double is expected as infinity with its sign, while one too small
    // is expected as 0.
    constexpr double kInf = std::numeric_limits<double>::infinity();
    // Blanks, tabs and line feeds are skipped even between digits, but a carriage return ends the
    // number. A sign before "&H" gives 0. A thousand ones with "e-999" must give about 1.11, so
    // digits and exponent have to be taken together, as the digits alone would already be
    // infinite. The exponents at the edge of a 64-bit integer catch an overflow when the decimal
    // point's place is added to them. The last text is split into two literals because the 5 would
    // otherwise be read as part of the hex escape.
    return {LeseFall{"Leer", "", 0},
            LeseFall{"Ganz", "7", 7},
            LeseFall{"Dezimal", "2.5", 2.5},
            LeseFall{"Negativ", "-3", -3},
            LeseFall{"Plus", "+4", 4},
            LeseFall{"BuchstabenDahinter", "12abc", 12},
            LeseFall{"BlankZwischenZiffern", "1 2", 12},
            LeseFall{"TabUndZeilenvorschub", "\t1\n2 ", 12},
            LeseFall{"BlankImExponent", "1 e 2", 100},
            LeseFall{"WagenruecklaufEndet", "1\r2", 1},
            LeseFall{"Hex", "&H10", 16},
            LeseFall{"HexKlein", "&hff", 255},
            LeseFall{"HexOhneZiffern", "&Hxyz", 0},
            LeseFall{"HexGross", "&HFFFFFFFF", 4294967295.0},
            LeseFall{"Oktal", "&O17", 15},
            LeseFall{"OktalEndetBeiAcht", "&O78", 7},
            LeseFall{"UndOhneArt", "&17", 0},
            LeseFall{"VorzeichenVorHex", "-&HFFFFFFFF", 0},
            LeseFall{"Exponent", "1e2", 100},
            LeseFall{"ExponentD", "1D3", 1000},
            LeseFall{"ExponentNegativ", "25d-1", 2.5},
            LeseFall{"ExponentOhneZiffern", "3e", 3},
            LeseFall{"ExponentNurVorzeichen", "3e+", 3},
            LeseFall{"Buchstaben", "abc", 0},
            LeseFall{"KommaEndet", "2,5", 2},
            LeseFall{"ZweiterPunktEndet", "1.2.3", 1.2},
            LeseFall{"NurPunkt", ".", 0},
            LeseFall{"NurMinus", "-", 0},
            LeseFall{"PunktVorn", "-.5", -0.5},
            LeseFall{"PunktHinten", "5.", 5},
            LeseFall{"ZuGross", "1e999", kInf},
            LeseFall{"ZuGrossNegativ", "-1e999", -kInf},
            LeseFall{"ZuKlein", "1e-999", 0},
            LeseFall{"Subnormal", "1e-310", 1e-310},
            LeseFall{"ZuKleinOhneExponent", "0." + std::string(400, '0') + "1", 0},
            LeseFall{"TausendZiffern", std::string(1000, '9'), kInf},
            LeseFall{"TausendZiffernMalKlein", std::string(1000, '1') + "e-999", 1.1111111111111111},
            LeseFall{"RiesigerExponent", "1e" + std::string(100, '9'), kInf},
            LeseFall{"RiesigerNegativerExponent", "1e-" + std::string(100, '9'), 0},
            LeseFall{"ExponentAmRandVonLongLong", "510e9223372036854775807", kInf},
            LeseFall{"NegativerExponentAmRandVonLongLong", "0.00510e-9223372036854775808", 0},
            LeseFall{"ExponentAmRandMitD", "-510.D" + std::string(50, '0') + "9223372036854775807", -kInf},
            LeseFall{"LangesHex", "&H" + std::string(300, 'F'), kInf},
            LeseFall{"LangesOktal", "&O" + std::string(30, '7'), kInf},
            LeseFall{"Umlaut",
                     "\xC3\xA4"
                     "5",
                     0}};
}
