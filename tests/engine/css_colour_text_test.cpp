#include "engine/css_colour_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <sstream>
#include <string>

#include "engine/css_colour.h"

namespace {

using engine::ColourValue;
using engine::MakeColour;

TEST(RgbText, WritesTheThreeChannelsAsStylesheetsDo) {
    EXPECT_EQ(engine::RgbText(MakeColour(51, 102, 153)), "rgb(51, 102, 153)");
    EXPECT_EQ(engine::RgbText(engine::kBlack), "rgb(0, 0, 0)");
    EXPECT_EQ(engine::RgbText(engine::kWhite), "rgb(255, 255, 255)");
}

TEST(HslText, WritesWholeFiguresWhereTheyAreExact) {
    EXPECT_EQ(engine::HslText(MakeColour(51, 102, 153)), "hsl(210, 50%, 40%)");
    EXPECT_EQ(engine::HslText(engine::kWhite), "hsl(0, 0%, 100%)");
    EXPECT_EQ(engine::HslText(engine::kBlack), "hsl(0, 0%, 0%)");
    EXPECT_EQ(engine::HslText(MakeColour(255, 0, 0)), "hsl(0, 100%, 50%)");
    EXPECT_EQ(engine::HslText(MakeColour(0, 128, 0)), "hsl(120, 100%, 25.1%)");
}

// A hue just below 360 rounds to 360, which is written as 0.
TEST(HslText, WritesAHueRoundedUpTo360As0) {
    const engine::HslFigures figures = engine::ShortestHsl(MakeColour(255, 0, 1));
    EXPECT_LT(figures.hue.value(), 360);
    EXPECT_EQ(engine::ReadCssColour(engine::HslText(MakeColour(255, 0, 1)))->colour,
              MakeColour(255, 0, 1));
}

// Whether a channel of the figures lands on the byte clear of a halfway point, as the
// formatter promises.
bool ClearlyGivesBack(const engine::HslFigures& figures, ColourValue colour) {
    const engine::Hsl hsl = figures.value();
    const engine::HslRule rule(engine::HslRule::Sector(hsl.hue),
                               engine::HslRule::Fraction(hsl.saturation),
                               engine::HslRule::Fraction(hsl.lightness));
    const engine::Channels want = engine::ChannelBytes(colour);
    const auto clear = [](double fraction, int byte) {
        return std::abs(fraction * 255 - byte) <= 0.5 - engine::kHslMargin;
    };
    return clear(rule.fraction(0), want.red) && clear(rule.fraction(8), want.green) &&
           clear(rule.fraction(4), want.blue);
}

// Every colour, in sixteen slices of 16 blue values each, so that CTest runs them side by side
// (the sanitizer build runs the whole at a tenth of the speed): the figures give the colour back
// by the full rule (with its normalising), clear of any half, and none of the three can lose a
// decimal and still do so.
class ShortestHslSlices : public testing::TestWithParam<int> {};

TEST_P(ShortestHslSlices, EveryColourComesBackAndNoFigureHasADecimalTooMany) {
    constexpr int kSliceColours = 0x1000000 / 16;
    long long failures = 0;
    std::ostringstream first;
    const auto fail = [&](int value, const char* why) {
        if (failures++ < 5) first << engine::ToHexText(ColourValue(value)) << ": " << why << '\n';
    };
    const int sliceStart = GetParam() * kSliceColours;
    for (int value = sliceStart; value < sliceStart + kSliceColours; ++value) {
        const ColourValue colour(value);
        engine::HslFigures figures = engine::ShortestHsl(colour);
        if (!(engine::HslToColour(figures.value()) == colour)) fail(value, "does not come back");
        if (!ClearlyGivesBack(figures, colour)) fail(value, "lands near a half");
        const engine::Hsl exact = engine::ColourToHsl(colour);
        for (auto [figure, exactValue] :
             {std::pair{&figures.hue, exact.hue}, std::pair{&figures.saturation, exact.saturation},
              std::pair{&figures.lightness, exact.lightness}}) {
            if (figure->decimals == 0) continue;
            const engine::HslFigure kept = *figure;
            *figure = engine::RoundedFigure(exactValue, kept.decimals - 1);
            if (figure == &figures.hue && figure->value() == 360) figure->scaled = 0;
            if (ClearlyGivesBack(figures, colour)) fail(value, "has a decimal too many");
            *figure = kept;
        }
    }
    EXPECT_EQ(failures, 0) << first.str();
}

INSTANTIATE_TEST_SUITE_P(AllColours, ShortestHslSlices, testing::Range(0, 16));

// The text itself, every 4099th colour: read back as written, with no trailing zero.
TEST(HslText, ReadsBackAsTheSameColour) {
    const std::regex kTrailingZero(R"(\.[0-9]*0[,%)])");
    for (int value = 0; value <= 0xFFFFFF; value += 4099) {
        const ColourValue colour(value);
        const std::string text = engine::HslText(colour);
        const auto read = engine::ReadCssColour(text);
        ASSERT_TRUE(read) << text;
        EXPECT_EQ(read->colour, colour) << text;
        EXPECT_FALSE(std::regex_search(text, kTrailingZero)) << text;
    }
}

}  // namespace
