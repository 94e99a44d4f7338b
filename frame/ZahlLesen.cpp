// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ZahlLesen.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>
#include <version>

namespace {

bool dezimalZiffer(char c)
{
    return c >= '0' && c <= '9';
}
bool hexZiffer(char c)
{
    return dezimalZiffer(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}
bool oktalZiffer(char c)
{
    return c >= '0' && c <= '7';
}

constexpr double kUnendlich = std::numeric_limits<double>::infinity();
constexpr long long kExponentGrenze = 1'000'000'000'000;

// Reads a floating-point number of decimal digits (or hexadecimal ones, without "0x") that the
// caller has already checked; true when it lies beyond a double, and `wert` is then left alone.
bool gleitkomma(const std::string& ziffern, bool hex, double& wert)
{
// STEINRAHMEN_ZAHL_STRTOD chooses the strtod reading where from_chars exists too, so that the fuzz
// test can hold the two against each other.
#if defined(__cpp_lib_to_chars) && !defined(STEINRAHMEN_ZAHL_STRTOD)
    const auto [ptr, ec] = std::from_chars(ziffern.data(), ziffern.data() + ziffern.size(), wert,
                                           hex ? std::chars_format::hex : std::chars_format::general);
    return ec == std::errc::result_out_of_range;
#else
    // Emscripten's libc++ has no floating-point from_chars. strtod rounds as correctly, and the "C"
    // locale, with the full stop, is the only locale there.
    const std::string text = hex ? "0x" + ziffern : ziffern;
    errno = 0;
    const double gelesen = std::strtod(text.c_str(), nullptr);
    // strtod calls a subnormal result a range error too; from_chars only one that became infinite or 0.
    if (errno == ERANGE && (std::isinf(gelesen) || gelesen == 0))
        return true;
    wert = gelesen;
    return false;
#endif
}

// Length of the run of characters at `von` that satisfy `passt`.
template <typename Passt>
std::size_t lauf(const std::string& s, std::size_t von, Passt passt)
{
    std::size_t n = von;
    while (n < s.size() && passt(s[n]))
        ++n;
    return n - von;
}

double ganzeZahl(const std::string& ziffern, bool hex)
{
    if (ziffern.empty())
        return 0;
    const char* ende = ziffern.data() + ziffern.size();
    if (hex) {
        double wert = 0;
        // NOLINTNEXTLINE(bugprone-narrowing-conversions,cppcoreguidelines-narrowing-conversions): double to double
        return gleitkomma(ziffern, true, wert) ? kUnendlich : wert;
    }
    std::uint64_t wert = 0;
    const auto [ptr, ec] = std::from_chars(ziffern.data(), ende, wert, 8);
    return ec == std::errc::result_out_of_range ? kUnendlich : static_cast<double>(wert);
}

}  // namespace

// NOLINTNEXTLINE(readability-function-cognitive-complexity): the reading follows its rules step by step, in order
double ZahlLesen(std::string_view text)
{
    std::string s;
    s.reserve(text.size());
    for (char c : text) {
        if (c != ' ' && c != '\t' && c != '\n')
            s.push_back(c);
    }

    if (s.size() >= 2 && s[0] == '&') {
        const char art = s[1];
        if (art == 'H' || art == 'h')
            return ganzeZahl(s.substr(2, lauf(s, 2, hexZiffer)), true);
        if (art == 'O' || art == 'o')
            return ganzeZahl(s.substr(2, lauf(s, 2, oktalZiffer)), false);
        return 0;
    }

    std::size_t i = 0;
    const bool negativ = i < s.size() && s[i] == '-';
    if (i < s.size() && (s[i] == '-' || s[i] == '+'))
        ++i;
    const std::size_t anfang = i;
    const std::size_t ganz = lauf(s, i, dezimalZiffer);
    i += ganz;
    std::size_t bruch = 0;
    if (i < s.size() && s[i] == '.') {
        bruch = lauf(s, i + 1, dezimalZiffer);
        i += 1 + bruch;
    }
    if (ganz + bruch == 0)
        return 0;
    std::string zahl = s.substr(anfang, i - anfang);

    // The exponent counts only when digits follow its letter and sign.
    long long exponent = 0;
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
        std::size_t j = i + 1;
        const bool expNegativ = j < s.size() && s[j] == '-';
        if (j < s.size() && (s[j] == '-' || s[j] == '+'))
            ++j;
        const std::size_t expZiffern = lauf(s, j, dezimalZiffer);
        if (expZiffern > 0) {
            zahl += 'e';
            zahl += s.substr(i + 1, j + expZiffern - i - 1);
            const auto [ptr, ec] = std::from_chars(s.data() + j, s.data() + j + expZiffern, exponent);
            // Exponents beyond any double are all alike; capping them keeps the sums below in range.
            if (ec == std::errc::result_out_of_range || exponent > kExponentGrenze)
                exponent = kExponentGrenze;
            if (expNegativ)
                exponent = -exponent;
        }
    }

    double wert = 0;
    if (gleitkomma(zahl, false, wert)) {
        // Out of range either way: the place of the leading digit tells overflow from underflow.
        const std::size_t erste = zahl.find_first_not_of("0.");
        const std::size_t punkt = zahl.find('.');
        const auto stellen = static_cast<long long>(punkt == std::string::npos ? ganz : punkt);
        const long long stelle = stellen - static_cast<long long>(erste) - (erste > punkt ? 0 : 1);
        wert = stelle + exponent > 0 ? kUnendlich : 0.0;
    }
    return negativ ? -wert : wert;
}
