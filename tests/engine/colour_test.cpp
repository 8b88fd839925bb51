#include "engine/colour.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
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
    {"White", {255, 255, 255}, 16777215, "FFFFFF", "FFFFFF"},
    {"Black", {0, 0, 0}, 0, "0", "000000"},
    {"Red", {255, 0, 0}, 255, "FF", "FF0000"},
    {"Green", {0, 255, 0}, 65280, "FF00", "00FF00"},
    {"Blue", {0, 0, 255}, 16711680, "FF0000", "0000FF"},
    {"EveryChannelDistinct", {18, 52, 86}, 5649426, "563412", "123456"},
    {"ZeroMiddleByte", {10, 0, 5}, 327690, "5000A", "0A0005"},
    {"LowestRed", {1, 0, 0}, 1, "1", "010000"},
    {"LowestBlue", {0, 0, 1}, 65536, "10000", "000001"},
    {"NoBlue", {255, 204, 0}, 52479, "CCFF", "FFCC00"},
    {"Silver", {192, 192, 192}, 12632256, "C0C0C0", "C0C0C0"},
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
    {"AllOnes", 16777215, {255, 255, 255}},
    {"FirstBlue", 65536, {0, 0, 1}},
    {"LastBeforeBlue", 65535, {255, 255, 0}},
    {"FullRed", 255, {255, 0, 0}},
    {"FirstGreen", 256, {0, 1, 0}},
    {"BlueAndFullRed", 65791, {255, 0, 1}},
    {"FullBlueOnly", 16711680, {0, 0, 255}},
    {"FullBlueAndGreenOnly", 16776960, {0, 255, 255}},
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
    for (ColourValue v = 0; v <= engine::kWhite; ++v) {
        const engine::Channels c = SplitChannels(v);
        if (!firstWrongSplit && ToRgb(c) != ToRgb(v)) firstWrongSplit = v;
        if (!firstWrongRoundTrip && MakeColour(c) != v) firstWrongRoundTrip = v;
    }
    EXPECT_FALSE(firstWrongSplit) << "first wrong split at " << *firstWrongSplit;
    EXPECT_FALSE(firstWrongRoundTrip) << "first wrong round trip at " << *firstWrongRoundTrip;
}

TEST(ColourTexts, MatchPrintfFormattingAcrossTheRange) {
    // A prime stride visits every residue of each byte; the last value is added by hand.
    for (ColourValue v = 0;; v = v + 4093 > engine::kWhite ? engine::kWhite : v + 4093) {
        char hexText[8];
        char rawHex[8];
        std::snprintf(hexText, sizeof hexText, "%02X%02X%02X", v & 0xFF, (v >> 8) & 0xFF, v >> 16);
        std::snprintf(rawHex, sizeof rawHex, "%X", static_cast<unsigned>(v));
        ASSERT_EQ(ToHexText(v), hexText) << "value " << v;
        ASSERT_EQ(ToRawHex(v), rawHex) << "value " << v;
        if (v == engine::kWhite) break;
    }
}

}  // namespace
