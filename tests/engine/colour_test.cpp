#include "engine/colour.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <optional>
#include <sstream>
#include <string>

#include "colour_printing.h"

namespace {

using engine::ColourValue;
using engine::MakeColour;
using engine::SplitChannels;
using engine::ToHexText;
using engine::ToRawHex;
using engine_test::Rgb;
using engine_test::ToRgb;

struct ColourExample {
    const char* name;
    Rgb channels;
    ColourValue value;
    const char* rawHex;
    const char* hexText;
};

void PrintTo(const ColourExample& e, std::ostream* os) { *os << e.name; }

// Red sits in the low byte, so the raw text reads blue-green-red while the hex text the user
// sees reads red-green-blue.
// clang-format off
const ColourExample kColourExamples[] = {
    {"White", {255, 255, 255}, ColourValue{16777215}, "FFFFFF", "FFFFFF"},
    {"Black", {0, 0, 0}, ColourValue{0}, "0", "000000"},
    {"Red", {255, 0, 0}, ColourValue{255}, "FF", "FF0000"},
    {"Green", {0, 255, 0}, ColourValue{65280}, "FF00", "00FF00"},
    {"Blue", {0, 0, 255}, ColourValue{16711680}, "FF0000", "0000FF"},
    {"EveryChannelDistinct", {18, 52, 86}, ColourValue{5649426}, "563412", "123456"},
    {"ZeroMiddleByte", {10, 0, 5}, ColourValue{327690}, "5000A", "0A0005"},
    {"LowestRed", {1, 0, 0}, ColourValue{1}, "1", "010000"},
    {"LowestBlue", {0, 0, 1}, ColourValue{65536}, "10000", "000001"},
    {"NoBlue", {255, 204, 0}, ColourValue{52479}, "CCFF", "FFCC00"},
    {"Silver", {192, 192, 192}, ColourValue{12632256}, "C0C0C0", "C0C0C0"},
};
// clang-format on

class ColourExampleTest : public ::testing::TestWithParam<ColourExample> {};

TEST_P(ColourExampleTest, MakeColourComposesTheValue) {
    const ColourExample& e = GetParam();
    EXPECT_EQ(MakeColour(e.channels.red, e.channels.green, e.channels.blue), e.value);
}

TEST_P(ColourExampleTest, SplitChannelsRecoversTheChannels) {
    const ColourExample& e = GetParam();
    EXPECT_EQ(ToRgb(SplitChannels(e.value)), e.channels);
}

TEST_P(ColourExampleTest, SplitThenMakeGivesTheValueBack) {
    const ColourExample& e = GetParam();
    EXPECT_EQ(MakeColour(SplitChannels(e.value)), e.value);
}

TEST_P(ColourExampleTest, RawHexIsTheValueInHexWithoutLeadingZeros) {
    EXPECT_EQ(ToRawHex(GetParam().value), GetParam().rawHex);
}

TEST_P(ColourExampleTest, HexTextIsRedGreenBluePadded) {
    EXPECT_EQ(ToHexText(GetParam().value), GetParam().hexText);
}

INSTANTIATE_TEST_SUITE_P(WorkedExamples, ColourExampleTest, ::testing::ValuesIn(kColourExamples),
                         [](const auto& info) { return std::string(info.param.name); });

struct SplitCase {
    const char* name;
    ColourValue value;
    Rgb channels;
};

void PrintTo(const SplitCase& c, std::ostream* os) { *os << c.name; }

// Values on either side of a byte boundary, where a carry between channels would show.
// clang-format off
const SplitCase kByteBoundaries[] = {
    {"AllOnes", ColourValue{16777215}, {255, 255, 255}},
    {"FirstBlue", ColourValue{65536}, {0, 0, 1}},
    {"LastBeforeBlue", ColourValue{65535}, {255, 255, 0}},
    {"FullRed", ColourValue{255}, {255, 0, 0}},
    {"FirstGreen", ColourValue{256}, {0, 1, 0}},
    {"BlueAndFullRed", ColourValue{65791}, {255, 0, 1}},
    {"FullBlueOnly", ColourValue{16711680}, {0, 0, 255}},
    {"FullBlueAndGreenOnly", ColourValue{16776960}, {0, 255, 255}},
};
// clang-format on

class SplitChannelsBoundaryTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitChannelsBoundaryTest, GivesTheThreeBytes) {
    EXPECT_EQ(ToRgb(SplitChannels(GetParam().value)), GetParam().channels);
}

INSTANTIATE_TEST_SUITE_P(ByteBoundaries, SplitChannelsBoundaryTest,
                         ::testing::ValuesIn(kByteBoundaries),
                         [](const auto& info) { return std::string(info.param.name); });

// The decomposition runs in floating point; check that it gives the exact bytes, and that
// composing them gives the value back, for every colour there is.
TEST(SplitChannels, GivesTheExactBytesOfEveryColour) {
    std::optional<ColourValue> firstWrongSplit;
    std::optional<ColourValue> firstWrongRoundTrip;
    for (std::int32_t number = 0; number <= engine::kWhite.value(); ++number) {
        const ColourValue v(number);
        const engine::Channels c = SplitChannels(v);
        if (!firstWrongSplit && ToRgb(c) != ToRgb(v)) firstWrongSplit = v;
        if (!firstWrongRoundTrip && MakeColour(c) != v) firstWrongRoundTrip = v;
    }
    EXPECT_FALSE(firstWrongSplit) << "first wrong split at " << *firstWrongSplit;
    EXPECT_FALSE(firstWrongRoundTrip) << "first wrong round trip at " << *firstWrongRoundTrip;
}

TEST(ColourTexts, MatchPrintfFormattingAcrossTheRange) {
    // A prime stride visits every residue of each byte; the last value is added by hand.
    const std::int32_t white = engine::kWhite.value();
    for (std::int32_t v = 0;; v = v + 4093 > white ? white : v + 4093) {
        char hexText[8];
        char rawHex[8];
        std::snprintf(hexText, sizeof hexText, "%02X%02X%02X", v & 0xFF, (v >> 8) & 0xFF, v >> 16);
        std::snprintf(rawHex, sizeof rawHex, "%X", static_cast<unsigned>(v));
        ASSERT_EQ(ToHexText(ColourValue(v)), hexText) << "value " << v;
        ASSERT_EQ(ToRawHex(ColourValue(v)), rawHex) << "value " << v;
        if (v == white) break;
    }
}

// A failure names the colour both ways: the number the program holds and the RRGGBB it shows.
TEST(ColourValuePrinting, ShowsTheNumberAndItsHexText) {
    EXPECT_EQ(::testing::PrintToString(ColourValue(255)), "255 (FF0000)");
    EXPECT_EQ(::testing::PrintToString(ColourValue(0x563412)), "5649426 (123456)");
    std::ostringstream out;
    out << ColourValue(-1);  // not a colour: the number alone
    EXPECT_EQ(out.str(), "-1");
}

TEST(ColourValue, IsAColourOnlyFromBlackToWhite) {
    EXPECT_TRUE(engine::kBlack.isColour());
    EXPECT_TRUE(engine::kWhite.isColour());
    EXPECT_FALSE(ColourValue(-1).isColour());
    EXPECT_FALSE(ColourValue(0x1000000).isColour());
}

}  // namespace
