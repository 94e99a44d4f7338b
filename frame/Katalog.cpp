// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Katalog.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace {

// The .mo layout (GNU gettext's manual, "The Format of GNU MO Files"): a magic number in the
// writer's byte order, a revision, the number of strings, and the offsets of the table of
// originals and of the table of translations; each table entry is a length and an offset.
constexpr std::uint32_t kMagie = 0x950412deU;
constexpr std::uint32_t kMagieVertauscht = 0xde120495U;
constexpr std::size_t kKopf = 28;

class MoLeser {
public:
    explicit MoLeser(std::string_view mo)
        : mo_(mo)
    {
    }

    bool kopfLesen()
    {
        const auto magie = wort(0);
        if (!magie || (*magie != kMagie && *magie != kMagieVertauscht))
            return false;
        vertauscht_ = *magie == kMagieVertauscht;
        const auto revision = wort(4);
        return mo_.size() >= kKopf && revision && (*revision >> 16U) <= 1;
    }

    std::optional<std::uint32_t> wort(std::size_t bei) const
    {
        if (bei > mo_.size() || mo_.size() - bei < 4)
            return std::nullopt;
        std::uint32_t w = 0;
        for (std::size_t i = 0; i < 4; ++i) {
            const std::size_t stelle = vertauscht_ ? i : 3 - i;
            w = (w << 8U) | static_cast<unsigned char>(mo_[bei + stelle]);
        }
        return w;
    }

    // String `nummer` of the table at `tabelle`, which must end in the NUL the format puts after it.
    std::optional<std::string_view> text(std::uint32_t tabelle, std::uint32_t nummer) const
    {
        const std::size_t eintrag = std::size_t{tabelle} + (std::size_t{nummer} * 8);
        const auto laenge = wort(eintrag);
        const auto von = wort(eintrag + 4);
        if (!laenge || !von || *von >= mo_.size() || mo_.size() - *von <= *laenge || mo_[*von + *laenge] != '\0')
            return std::nullopt;
        return mo_.substr(*von, *laenge);
    }

private:
    std::string_view mo_;
    bool vertauscht_ = false;
};

// How many parts the NULs divide `text` into, none of them empty: 0 where one is.
std::size_t teile(std::string_view text)
{
    std::size_t anzahl = 1;
    for (std::size_t von = 0;; ++anzahl) {
        const auto nul = text.find('\0', von);
        const auto ende = nul == std::string_view::npos ? text.size() : nul;
        if (ende == von)
            return 0;
        if (nul == std::string_view::npos)
            return anzahl;
        von = nul + 1;
    }
}

// The value of field `feld` in the catalogue's header ("Language: en\n…").
std::string_view kopfFeld(std::string_view kopf, std::string_view feld)
{
    for (std::size_t von = 0; von < kopf.size();) {
        const auto ende = std::min(kopf.find('\n', von), kopf.size());
        const std::string_view zeile = kopf.substr(von, ende - von);
        if (zeile.starts_with(feld) && zeile.substr(feld.size()).starts_with(": "))
            return zeile.substr(feld.size() + 2);
        von = ende + 1;
    }
    return {};
}

}  // namespace

std::optional<Katalog> Katalog::Lesen(std::string_view mo, std::string_view sprache, int formen)
{
    MoLeser leser(mo);
    if (!leser.kopfLesen())
        return std::nullopt;
    const auto anzahl = leser.wort(8);
    const auto originale = leser.wort(12);
    const auto uebersetzungen = leser.wort(16);
    // Every entry takes 16 bytes of the tables at least: a count beyond that is no catalogue's.
    if (!anzahl || !originale || !uebersetzungen || *anzahl > mo.size() / 16)
        return std::nullopt;
    Katalog k;
    k.mo_ = mo;
    const auto stelle = [&mo](std::string_view teil) { return static_cast<std::uint32_t>(teil.data() - mo.data()); };
    bool kopfGesehen = false;
    for (std::uint32_t i = 0; i < *anzahl; ++i) {
        const auto original = leser.text(*originale, i);
        const auto uebersetzung = leser.text(*uebersetzungen, i);
        if (!original || !uebersetzung)
            return std::nullopt;
        if (original->empty()) {
            kopfGesehen = kopfFeld(*uebersetzung, "Language") == sprache;
            if (!kopfGesehen)
                return std::nullopt;
            continue;
        }
        const auto nul = original->find('\0');
        const std::string_view schluessel = original->substr(0, nul);
        const std::size_t erwartet = nul != std::string_view::npos ? static_cast<std::size_t>(formen) : 1;
        // Sorted as msgfmt writes them, each original once, so that a lookup can halve its way.
        if (teile(*uebersetzung) != erwartet
            || (!k.eintraege_.empty() && k.schluessel(k.eintraege_.back()) >= schluessel))
            return std::nullopt;
        k.eintraege_.push_back({stelle(schluessel), static_cast<std::uint32_t>(schluessel.size()),
                                stelle(*uebersetzung), static_cast<std::uint32_t>(uebersetzung->size())});
    }
    if (!kopfGesehen)
        return std::nullopt;
    return k;
}

std::optional<std::string_view> Katalog::Finde(std::string_view kontext, std::string_view text, int form) const
{
    std::string gesucht;
    if (!kontext.empty()) {
        gesucht.append(kontext);
        gesucht += '\x04';
    }
    gesucht.append(text);
    const auto it = std::lower_bound(eintraege_.begin(), eintraege_.end(), gesucht,
                                     [this](const Eintrag& e, const std::string& s) { return schluessel(e) < s; });
    if (it == eintraege_.end() || schluessel(*it) != gesucht)
        return std::nullopt;
    std::string_view formen = std::string_view(mo_).substr(it->text, it->textLaenge);
    for (int i = 0; i < form; ++i) {
        const auto nul = formen.find('\0');
        if (nul == std::string_view::npos)
            return std::nullopt;
        formen.remove_prefix(nul + 1);
    }
    return formen.substr(0, formen.find('\0'));
}
