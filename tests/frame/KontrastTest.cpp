// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "Kontrast.h"
#include "RahmenHilfen.h"

namespace {

using Rgb = Kontrast::Rgb;
constexpr Rgb kSchwarz{0, 0, 0};
constexpr Rgb kWeiss{255, 255, 255};
constexpr Rgb kGelb{255, 255, 0};
constexpr Rgb kBlau{0, 0, 255};
constexpr Rgb kHellgrau{239, 239, 239};
constexpr Rgb kDunkelgrau{53, 53, 53};

TEST(Kontrast, RatiosAsWcagGivesThem)
{
    EXPECT_NEAR(Kontrast::verhaeltnis(kSchwarz, kWeiss), 21.0, 0.01);
    EXPECT_NEAR(Kontrast::verhaeltnis(kBlau, kSchwarz), 2.44, 0.01);
    EXPECT_NEAR(Kontrast::verhaeltnis(kWeiss, kGelb), 1.07, 0.01);
    EXPECT_NEAR(Kontrast::verhaeltnis(kGelb, kGelb), 1.0, 1e-9);
    EXPECT_EQ(Kontrast::aus(0x0000FFFF), kGelb);
    EXPECT_EQ(Kontrast::aus(0x00FF0000), kBlau);
}

// The "X" on a yellow and on a blue stone under a desktop colour scheme: its window text and the
// window's own colour.
struct SchemaFall {
    const char* name;
    Rgb text;
    Rgb fenster;
    Rgb aufGelb;
    Rgb aufBlau;
};

class MarkeTest : public testing::TestWithParam<SchemaFall> {};

TEST_P(MarkeTest, TheMarkStandsOutOnBothStones)
{
    const auto& fall = GetParam();
    EXPECT_EQ(Kontrast::marke(fall.text, fall.fenster, kGelb), fall.aufGelb);
    EXPECT_EQ(Kontrast::marke(fall.text, fall.fenster, kBlau), fall.aufBlau);
}

INSTANTIATE_TEST_SUITE_P(Faelle, MarkeTest,
                         testing::Values(SchemaFall{"StandardBleibtSchwarz", kSchwarz, kHellgrau, kSchwarz, kSchwarz},
                                         SchemaFall{"DunkelNimmtAufGelbDieFensterfarbe", kWeiss, kDunkelgrau,
                                                    kDunkelgrau, kWeiss},
                                         SchemaFall{"HochkontrastWeissAufSchwarz", kWeiss, kSchwarz, kSchwarz, kWeiss},
                                         SchemaFall{"HellMitSchwarzemText", kSchwarz, kWeiss, kSchwarz, kSchwarz},
                                         // Where the window's colour stands out no better, the text keeps its colour.
                                         SchemaFall{"AllesHell", kWeiss, kWeiss, kWeiss, kWeiss}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
