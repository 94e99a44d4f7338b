// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Zustand.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <system_error>
#include <vector>

#include <boost/crc.hpp>

#include "Eingabe.h"

namespace {

constexpr int kZellen = Zustand::kFelder * Zustand::kSteine;
constexpr int kZustaende = 3;  // empty, stone, marked; and likewise the colours: none, 1, 2
constexpr int kKleinsteAnzahl = std::numeric_limits<std::int16_t>::min();
constexpr int kGroessteAnzahl = std::numeric_limits<std::int16_t>::max();

// The state text's first format: "SR1|cells|counts|colour|field|last cell|move". Each cell is one
// digit, its state times three plus its colour; the counts are four decimals joined by ","; the move
// is "-", or "B" (bundle) or "E" (unbundle) with its target field and the target's count at its start.
constexpr std::string_view kFormat1 = "SR1";
constexpr char kTrenner = '|';
// The longest a count or the last cell can be written, and so the longest text: a longer one is
// refused before it is split.
constexpr std::size_t kZahlHoechstens = std::char_traits<char>::length("-32768");
constexpr std::size_t kLaengsterText = kFormat1.size() + 1 + std::size_t{kZellen} + 1
                                       + (Zustand::kFelder * (kZahlHoechstens + 1)) + 1 + 1 + 1 + 1 + 1
                                       + kZahlHoechstens + 1 + 1 + 1 + 1 + kZahlHoechstens;

std::vector<std::string_view> teilen(std::string_view text, char trenner)
{
    std::vector<std::string_view> teile;
    for (;;) {
        const auto ende = text.find(trenner);
        teile.push_back(text.substr(0, ende));
        if (ende == std::string_view::npos)
            return teile;
        text.remove_prefix(ende + 1);
    }
}

// A whole decimal in [von, bis]; the text is compared whole with what Text writes, so other
// spellings of the same number are refused there.
std::optional<int> ganzzahl(std::string_view s, int von, int bis)
{
    int wert = 0;
    const auto [ende, fehler] = std::from_chars(s.data(), s.data() + s.size(), wert);
    if (s.empty() || fehler != std::errc{} || ende != s.data() + s.size() || wert < von || wert > bis)
        return std::nullopt;
    return wert;
}

std::optional<Zustand> textLesen(std::string_view text)
{
    const std::vector<std::string_view> teile = teilen(text, kTrenner);
    constexpr std::size_t kTeile = 7;
    if (teile.size() != kTeile || teile[0] != kFormat1)
        return std::nullopt;

    Zustand z;
    const std::string_view zellen = teile[1];
    if (zellen.size() != std::size_t{kZellen})
        return std::nullopt;
    for (int f = 0; f < Zustand::kFelder; ++f) {
        z.inhalt[f].resize(Zustand::kSteine);
        z.farben[f].resize(Zustand::kSteine);
        const std::string_view feld = zellen.substr(std::size_t{Zustand::kSteine} * static_cast<std::size_t>(f));
        for (int p = 0; p < Zustand::kSteine; ++p) {
            const int wert = ziffernWert(feld[static_cast<std::size_t>(p)]);
            if (wert < 0 || wert >= kZustaende * kZustaende)
                return std::nullopt;
            z.inhalt[f][p] = ziffer(wert / kZustaende);
            z.farben[f][p] = ziffer(wert % kZustaende);
        }
    }

    const std::vector<std::string_view> anzahlen = teilen(teile[2], ',');
    if (anzahlen.size() != std::size_t{Zustand::kFelder})
        return std::nullopt;
    for (int f = 0; f < Zustand::kFelder; ++f) {
        const auto anzahl = ganzzahl(anzahlen[static_cast<std::size_t>(f)], kKleinsteAnzahl, kGroessteAnzahl);
        if (!anzahl)
            return std::nullopt;
        z.anzahl[f] = static_cast<std::int16_t>(*anzahl);
    }

    const auto farbe = ganzzahl(teile[3], 1, 2);
    const auto feld = ganzzahl(teile[4], 0, Zustand::kFelder - 1);
    const auto letzter = ganzzahl(teile[5], -1, kZellen - 1);
    if (!farbe || !feld || !letzter)
        return std::nullopt;
    z.farbe = ziffer(*farbe);
    z.feldnr = *feld;
    z.letzterStein = static_cast<std::int16_t>(*letzter);

    const std::string_view bewegung = teile[6];
    if (bewegung == "-")
        return z;
    const std::vector<std::string_view> ziel = teilen(bewegung.substr(std::min<std::size_t>(1, bewegung.size())), ',');
    if (ziel.size() != 2 || (bewegung[0] != 'B' && bewegung[0] != 'E'))
        return std::nullopt;
    z.bewegung = bewegung[0] == 'B' ? Zustand::Bewegung::Buendeln : Zustand::Bewegung::Entbuendeln;
    const auto zielFeld = ganzzahl(ziel[0], 0, Zustand::kFelder - 1);
    const auto zielStart = ganzzahl(ziel[1], kKleinsteAnzahl, kGroessteAnzahl);
    if (!zielFeld || !zielStart)
        return std::nullopt;
    z.zielFeld = static_cast<std::int16_t>(*zielFeld);
    z.zielStart = static_cast<std::int16_t>(*zielStart);
    return z;
}

// The code: a format digit, then bits six to a character of the address-safe base64 alphabet, the
// last character filled with zero bits, then two characters of check. Numbers of no fixed width are
// Elias gamma codes of a value from 1 up: as many zeros as the value has binary digits after its
// first, then the digits. Codes of the first format, which links made before carry, have no check.
constexpr char kFormatCode = '2';
constexpr char kFormatOhnePruefung = '1';
constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
constexpr int kBitsJeZeichen = 6;
// The check is a CRC of twelve bits over the characters' six bits each, the format digit's too: it
// catches every change within twelve bits in a row, and so any one changed character and any two
// neighbours swapped.
constexpr int kPruefBits = 12;
constexpr int kPruefZeichen = kPruefBits / kBitsJeZeichen;
constexpr unsigned kPruefPolynom = 0x80F;  // x^12 + x^11 + x^3 + x^2 + x + 1

std::string pruefung(std::string_view zeichen)
{
    boost::crc_basic<kPruefBits> crc(kPruefPolynom, 0, 0, false, false);
    for (const char c : zeichen)
        crc.process_bits(static_cast<unsigned char>(kAlphabet.find(c)), kBitsJeZeichen);
    const auto wert = static_cast<unsigned>(crc.checksum());
    std::string aus;
    for (int i = kPruefZeichen - 1; i >= 0; --i)
        aus += kAlphabet[(wert >> static_cast<unsigned>(i * kBitsJeZeichen)) & ((1U << kBitsJeZeichen) - 1)];
    return aus;
}
constexpr int kBitsFeld = 2;
constexpr int kBitsBewegung = 2;
constexpr int kBitsLetzter = 9;  // the last cell plus one: 0 for none, up to kZellen
static_assert(kZellen < (1 << kBitsLetzter) && Zustand::kFelder <= (1 << kBitsFeld));

constexpr int gammaBits(std::uint32_t wert)
{
    int stellen = 0;
    while ((wert >> stellen) > 1)
        ++stellen;
    return (2 * stellen) + 1;
}

// A signed number as one from 1 up: 0, -1, 1, -2, 2, … as 1, 2, 3, 4, 5, …
constexpr std::uint32_t vonVorzeichen(int wert)
{
    return (wert >= 0 ? 2 * static_cast<std::uint32_t>(wert) : (2 * static_cast<std::uint32_t>(-wert)) - 1) + 1;
}
constexpr int mitVorzeichen(std::uint32_t wert)
{
    const auto ohne = wert - 1;
    return (ohne % 2 == 0) ? static_cast<int>(ohne / 2) : -static_cast<int>((ohne + 1) / 2);
}

// A count lies this far from its field's stones at most, either way.
constexpr int kAbstandHoechstens = -kKleinsteAnzahl + Zustand::kSteine;
// While a move is under way its target's count lies at most this far above the start: an unbundle
// lays ten stones, and completes with the tenth.
constexpr int kUeberStartHoechstens = 9;

class Schreiber {
public:
    void bits(std::uint32_t wert, int anzahl)
    {
        for (int i = anzahl - 1; i >= 0; --i)
            bits_.push_back(((wert >> i) & 1U) != 0);
    }
    void gamma(std::uint32_t wert)
    {
        const int stellen = gammaBits(wert) / 2;
        bits(0, stellen);
        bits(wert, stellen + 1);
    }
    // The characters after the format digit, without the check.
    std::string text() const
    {
        std::string code;
        for (std::size_t i = 0; i < bits_.size(); i += kBitsJeZeichen) {
            unsigned wert = 0;
            for (std::size_t j = i; j < i + kBitsJeZeichen; ++j)
                wert = (wert << 1U) | ((j < bits_.size() && bits_[j]) ? 1U : 0U);
            code += kAlphabet[wert];
        }
        return code;
    }

private:
    std::vector<bool> bits_;
};

// Reads what Schreiber wrote; past the end, or at a number longer than any the code holds, it fails
// and reads nothing more.
class Leser {
public:
    explicit Leser(std::string_view zeichen)
        : zeichen_(zeichen)
    {
    }
    bool gut() const { return gut_; }
    std::uint32_t bits(int anzahl)
    {
        std::uint32_t wert = 0;
        for (int i = 0; i < anzahl; ++i)
            wert = (wert << 1U) | (bit() ? 1U : 0U);
        return wert;
    }
    std::uint32_t gamma()
    {
        constexpr int kHoechstensStellen = gammaBits(vonVorzeichen(-kAbstandHoechstens)) / 2;
        int stellen = 0;
        while (gut_ && !bit())
            if (++stellen > kHoechstensStellen)
                gut_ = false;
        if (!gut_)
            return 1;
        return (1U << static_cast<unsigned>(stellen)) | bits(stellen);
    }

private:
    bool bit()
    {
        const std::size_t zeichen = naechstes_ / kBitsJeZeichen;
        if (!gut_ || zeichen >= zeichen_.size()) {
            gut_ = false;
            return false;
        }
        const auto wert = kAlphabet.find(zeichen_[zeichen]);
        if (wert == std::string_view::npos) {
            gut_ = false;
            return false;
        }
        const auto stelle = kBitsJeZeichen - 1 - (naechstes_ % kBitsJeZeichen);
        ++naechstes_;
        return ((wert >> stelle) & 1U) != 0;
    }

    std::string_view zeichen_;
    std::size_t naechstes_ = 0;
    bool gut_ = true;
};

// A code's characters between its format digit and its check, where its format is one this reads
// and its check holds.
std::optional<std::string_view> zeichenIn(std::string_view code)
{
    if (!code.empty() && code[0] == kFormatOhnePruefung)
        return code.substr(1);
    if (code.size() < 1 + kPruefZeichen || code[0] != kFormatCode)
        return std::nullopt;
    const std::string_view koerper = code.substr(0, code.size() - kPruefZeichen);
    if (pruefung(koerper) != code.substr(koerper.size()))
        return std::nullopt;
    return koerper.substr(1);
}

constexpr bool istStein(char zustand)
{
    return zustand != ziffer(0);
}

int steine(const Zustand& z, int feld)
{
    int n = 0;
    for (const char c : z.inhalt[feld])
        n += istStein(c) ? 1 : 0;
    return n;
}

}  // namespace

// The longest code: the fixed fields, a full frame (a gap of g cells costs 2⌊log2(g+1)⌋ bits more than
// none, never more than the three bits each of g stones in it), the widest counts and a move.
std::size_t Zustand::LaengsterCode()
{
    constexpr int kBits = 1 + kBitsFeld + kBitsLetzter + kBitsBewegung + gammaBits(kZellen + 1)
                          + (kZellen * (gammaBits(1) + 2)) + (kFelder * gammaBits(vonVorzeichen(-kAbstandHoechstens)))
                          + kBitsFeld + gammaBits(kUeberStartHoechstens + 1);
    return std::size_t{1} + static_cast<std::size_t>((kBits + kBitsJeZeichen - 1) / kBitsJeZeichen) + kPruefZeichen;
}

std::string Zustand::Text() const
{
    std::string text(kFormat1);
    text += kTrenner;
    for (int f = 0; f < kFelder; ++f)
        for (int p = 0; p < kSteine; ++p)
            text += ziffer((ziffernWert(inhalt[f][p]) * kZustaende) + ziffernWert(farben[f][p]));
    text += kTrenner;
    for (int f = 0; f < kFelder; ++f) {
        if (f > 0)
            text += ',';
        text += std::to_string(anzahl[f]);
    }
    text += kTrenner;
    text += farbe;
    text += kTrenner;
    text += std::to_string(feldnr);
    text += kTrenner;
    text += std::to_string(letzterStein);
    text += kTrenner;
    if (bewegung == Bewegung::Keine) {
        text += '-';
    } else {
        text += bewegung == Bewegung::Buendeln ? 'B' : 'E';
        text += std::to_string(zielFeld);
        text += ',';
        text += std::to_string(zielStart);
    }
    return text;
}

std::optional<Zustand> Zustand::AusText(std::string_view text)
{
    if (text.size() > kLaengsterText)
        return std::nullopt;
    auto z = textLesen(text);
    if (!z || z->Text() != text)
        return std::nullopt;
    return z;
}

std::string Zustand::Code() const
{
    const std::string koerper = kFormatCode + zeichen();
    return koerper + pruefung(koerper);
}

std::string Zustand::zeichen() const
{
    Schreiber s;
    s.bits(ziffernWert(farbe) - 1, 1);
    s.bits(static_cast<std::uint32_t>(feldnr), kBitsFeld);
    s.bits(static_cast<std::uint32_t>(letzterStein + 1), kBitsLetzter);
    // The stones, each after the empty cells before it, with its mark and colour.
    std::array<int, kFelder> jeFeld{};
    int anzahlSteine = 0;
    for (int f = 0; f < kFelder; ++f) {
        jeFeld[f] = steine(*this, f);
        anzahlSteine += jeFeld[f];
    }
    s.gamma(static_cast<std::uint32_t>(anzahlSteine + 1));
    int luecke = 0;
    for (int i = 0; i < kZellen; ++i) {
        const char zustand = inhalt[i / kSteine][i % kSteine];
        if (!istStein(zustand)) {
            ++luecke;
            continue;
        }
        s.gamma(static_cast<std::uint32_t>(luecke + 1));
        s.bits(zustand == ziffer(2) ? 1 : 0, 1);
        s.bits(farben[i / kSteine][i % kSteine] == ziffer(2) ? 1 : 0, 1);
        luecke = 0;
    }
    for (int f = 0; f < kFelder; ++f)
        s.gamma(vonVorzeichen(anzahl[f] - jeFeld[f]));
    s.bits(static_cast<std::uint32_t>(bewegung), kBitsBewegung);
    if (bewegung != Bewegung::Keine) {
        s.bits(static_cast<std::uint32_t>(zielFeld), kBitsFeld);
        s.gamma(static_cast<std::uint32_t>(std::max(0, anzahl[zielFeld] - zielStart) + 1));
    }
    return s.text();
}

std::optional<Zustand> Zustand::AusCode(std::string_view code)
{
    if (code.size() > LaengsterCode())
        return std::nullopt;
    const auto geprueft = zeichenIn(code);
    if (!geprueft)
        return std::nullopt;
    const std::string_view zeichen = *geprueft;
    Leser l(zeichen);
    Zustand z;
    z.farbe = ziffer(static_cast<int>(l.bits(1)) + 1);
    z.feldnr = static_cast<int>(l.bits(kBitsFeld));
    const auto letzter = static_cast<int>(l.bits(kBitsLetzter)) - 1;
    if (letzter >= kZellen)
        return std::nullopt;
    z.letzterStein = static_cast<std::int16_t>(letzter);

    for (int f = 0; f < kFelder; ++f) {
        z.inhalt[f].assign(kSteine, ziffer(0));
        z.farben[f].assign(kSteine, ziffer(0));
    }
    const auto anzahlSteine = static_cast<int>(l.gamma()) - 1;
    int zelle = -1;
    for (int n = 0; n < anzahlSteine && l.gut(); ++n) {
        zelle += static_cast<int>(l.gamma());
        if (zelle >= kZellen)
            return std::nullopt;
        z.inhalt[zelle / kSteine][zelle % kSteine] = ziffer(l.bits(1) != 0 ? 2 : 1);
        z.farben[zelle / kSteine][zelle % kSteine] = ziffer(l.bits(1) != 0 ? 2 : 1);
    }
    for (int f = 0; f < kFelder; ++f) {
        const int wert = steine(z, f) + mitVorzeichen(l.gamma());
        if (wert < kKleinsteAnzahl || wert > kGroessteAnzahl)
            return std::nullopt;
        z.anzahl[f] = static_cast<std::int16_t>(wert);
    }
    const auto bewegung = l.bits(kBitsBewegung);
    if (bewegung > static_cast<std::uint32_t>(Bewegung::Entbuendeln))
        return std::nullopt;
    z.bewegung = static_cast<Bewegung>(bewegung);
    if (z.bewegung != Bewegung::Keine) {
        z.zielFeld = static_cast<std::int16_t>(l.bits(kBitsFeld));
        const int ueber = static_cast<int>(l.gamma()) - 1;
        const int start = z.anzahl[z.zielFeld] - ueber;
        if (ueber > kUeberStartHoechstens || start < kKleinsteAnzahl)
            return std::nullopt;
        z.zielStart = static_cast<std::int16_t>(start);
    }
    // Taken only as Code writes it: the filling bits zero, and nothing after them.
    if (!l.gut() || z.zeichen() != zeichen)
        return std::nullopt;
    return z;
}
