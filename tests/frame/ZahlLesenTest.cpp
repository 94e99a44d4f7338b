// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "RahmenHilfen.h"
#include "ZahlLesen.h"
#include "ZahlLesenFaelle.h"

// A case prints as its name, not as the bytes of the struct.
void PrintTo(const LeseFall& fall, std::ostream* os)
{
    *os << fall.name;
}

namespace {

class ZahlLesenTest : public testing::TestWithParam<LeseFall> {};

TEST_P(ZahlLesenTest, ReadsTheLongestLeadingNumber)
{
    EXPECT_EQ(ZahlLesen(GetParam().text), GetParam().erwartet) << "text: \"" << GetParam().text << '"';
}

INSTANTIATE_TEST_SUITE_P(Faelle, ZahlLesenTest, testing::ValuesIn(zahlLesenFaelle()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
