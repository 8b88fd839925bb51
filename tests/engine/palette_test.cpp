/*
 * Checks the palette's pixels against a second calculation in whole numbers. Each column has a
 * pure hue, running from magenta through blue, cyan, green, yellow and red back to magenta, and
 * each row adds one brightness offset to all three channels before they are limited to 0 to 255.
 * Chosen pixels and rows come first, then every pixel against a sum kept exact until its last
 * step. The remaining tests tie the whole picture to the single pixels and check that no channel
 * gets brighter down a column.
 */
#include "engine/palette.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "colour_printing.h"

namespace {

using engine::kPaletteHeight;
using engine::kPaletteWidth;
using engine::PalettePixel;
using engine_test::Rgb;
using engine_test::ToRgb;

constexpr int kLastX = kPaletteWidth - 1;
constexpr int kLastY = kPaletteHeight - 1;
// Rows 28 to 50 show the hue unshifted; lightening ends above them and darkening starts below.
constexpr int kFirstPureRow = 28;
constexpr int kLastPureRow = 50;

// The pure hue of column x in whole numbers: 255 * k / 208 rounded to nearest (a half goes
// up), where k = 6x - 208s is how far column x lies into its sector s.
Rgb ExactPureHue(int x) {
    // Column 208, the last, would land in a sector 6. The limit keeps it in sector 5 with k = 208,
    // so up is 255 and the column is magenta.
    const int sector = std::min(5, 6 * x / 208);
    const int k = 6 * x - 208 * sector;
    // Adding 208 before dividing by 416 rounds a half up: 104 steps give (53040 + 208) / 416 = 128
    // for the exact 127.5.
    const auto rise = [](int steps) { return (510 * steps + 208) / 416; };
    const int up = rise(k);
    // Rounded on its own and not taken as 255 - up: at k = 104 both are 128, where the subtraction
    // would give 127.
    const int down = rise(208 - k);
    switch (sector) {
        case 0: return {down, 0, 255};
        case 1: return {0, up, 255};
        case 2: return {0, 255, down};
        case 3: return {up, 255, 0};
        case 4: return {255, down, 0};
        default: return {255, 0, up};
    }
}

// Limits come after the shift: magenta moved by 206 gives 255, 206, 255, and by -203 gives 52, 0,
// 52.
Rgb Shifted(const Rgb& c, int by) {
    const auto clamp = [](int v) { return std::clamp(v, 0, 255); };
    return {clamp(c.red + by), clamp(c.green + by), clamp(c.blue + by)};
}

// ---- Named pixels ----

struct PixelCase {
    const char* name;
    int x;
    int y;
    Rgb expected;
};

void PrintTo(const PixelCase& c, std::ostream* os) { *os << c.name; }

// clang-format off
const PixelCase kCorners[] = {
    {"TopLeftIsLightenedMagenta", 0, 0, {255, 206, 255}},
    {"TopRightIsLightenedMagenta", kLastX, 0, {255, 206, 255}},
    {"BottomLeftIsDarkenedMagenta", 0, kLastY, {52, 0, 52}},
    {"BottomRightIsDarkenedMagenta", kLastX, kLastY, {52, 0, 52}},
};
// clang-format on

class PaletteCornerTest : public ::testing::TestWithParam<PixelCase> {};

TEST_P(PaletteCornerTest, HasTheExpectedColour) {
    const PixelCase& c = GetParam();
    EXPECT_EQ(ToRgb(PalettePixel(c.x, c.y)), c.expected);
}

// GoogleTest builds the test's name from the row's name, so names must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Corners, PaletteCornerTest, ::testing::ValuesIn(kCorners),
                         [](const auto& info) { return std::string(info.param.name); });

// Columns in every sector and on both sides of each sector boundary (x is the column; the
// row is unused).
// clang-format off
const PixelCase kPureHues[] = {
    {"MagentaAtTheLeftEdge", 0, 0, {255, 0, 255}},
    {"MagentaToBlueQuarterWay", 26, 0, {64, 0, 255}},
    {"LastColumnBeforeBlue", 34, 0, {5, 0, 255}},
    {"FirstColumnPastBlue", 35, 0, {0, 2, 255}},
    {"BlueToCyanHalfwayRoundsUp", 52, 0, {0, 128, 255}},
    {"LastColumnBeforeCyan", 69, 0, {0, 253, 255}},
    {"FirstColumnPastCyan", 70, 0, {0, 255, 250}},
    {"CyanToGreenQuarterWay", 78, 0, {0, 255, 191}},
    {"PureGreenAtASectorStart", 104, 0, {0, 255, 0}},
    {"GreenToYellowThreeQuarters", 130, 0, {191, 255, 0}},
    {"LastColumnBeforeYellow", 138, 0, {250, 255, 0}},
    {"FirstColumnPastYellow", 139, 0, {255, 253, 0}},
    {"YellowToRedHalfwayRoundsUp", 156, 0, {255, 128, 0}},
    {"LastColumnBeforeRed", 173, 0, {255, 2, 0}},
    {"FirstColumnPastRed", 174, 0, {255, 0, 5}},
    {"RedToMagentaQuarterWay", 182, 0, {255, 0, 64}},
    {"NextToTheRightEdge", 207, 0, {255, 0, 248}},
    {"MagentaAtTheRightEdgeNotRed", kLastX, 0, {255, 0, 255}},
};
// clang-format on

class PalettePureHueTest : public ::testing::TestWithParam<PixelCase> {};

TEST_P(PalettePureHueTest, FillsEveryRowOfTheMiddleBand) {
    const PixelCase& c = GetParam();
    for (int y = kFirstPureRow; y <= kLastPureRow; ++y) {
        EXPECT_EQ(ToRgb(PalettePixel(c.x, y)), c.expected) << "row " << y;
    }
}

INSTANTIATE_TEST_SUITE_P(PureHues, PalettePureHueTest, ::testing::ValuesIn(kPureHues),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Whole rows whose brightness offset is a whole number ----

struct RowCase {
    const char* name;
    int y;
    // A whole number, so rounding the hue before the shift gives the same result as rounding the
    // sum.
    int offset;
};

void PrintTo(const RowCase& c, std::ostream* os) { *os << c.name; }

// clang-format off
const RowCase kRows[] = {
    {"TopRowIsLightenedBy206", 0, 206},
    {"FirstPureRow", kFirstPureRow, 0},
    {"MiddleRow", 39, 0},
    {"LastPureRow", kLastPureRow, 0},
    {"BottomRowIsDarkenedBy203", kLastY, -203},
};
// clang-format on

class PaletteRowTest : public ::testing::TestWithParam<RowCase> {};

TEST_P(PaletteRowTest, IsThePureHueShiftedAndLimitedTo0To255) {
    const RowCase& c = GetParam();
    for (int x = 0; x < kPaletteWidth; ++x) {
        EXPECT_EQ(ToRgb(PalettePixel(x, c.y)), Shifted(ExactPureHue(x), c.offset))
            << "column " << x;
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, PaletteRowTest, ::testing::ValuesIn(kRows),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Every pixel against exact arithmetic ----

// Hue and brightness as whole multiples of 1 / kDenominator, so that the sum can be rounded
// without any floating point.
constexpr long long kDenominator = 208 * 28 * 27;

// Uses the sectors of ExactPureHue but leaves the values unrounded. kDenominator / 208 is the
// whole number 756, so no step loses a fraction, and down can be taken from full exactly.
std::array<long long, 3> ExactHue(int x) {
    const int sector = std::min(5, 6 * x / 208);
    const long long k = 6 * x - 208 * sector;
    const long long full = 255 * kDenominator;
    const long long up = 255 * k * (kDenominator / 208);
    const long long down = full - up;
    switch (sector) {
        case 0: return {down, 0, full};
        case 1: return {0, up, full};
        case 2: return {0, full, down};
        case 3: return {up, full, 0};
        case 4: return {full, down, 0};
        default: return {full, 0, up};
    }
}

// Brightness falls evenly from 206 at row 0 to zero at row 28, and from zero at row 51 to -203 at
// row 78. Row 14 gives 206 * 14 * 5616, which is 103 times kDenominator.
long long ExactBrightness(int y) {
    if (y < kFirstPureRow) return 206LL * (28 - y) * (kDenominator / 28);
    if (y <= kLastPureRow) return 0;
    return -203LL * (y - 51) * (kDenominator / 27);
}

// C++ division cuts towards zero, so a negative quotient with a remainder needs one less: -7 / 2
// is -3 and becomes -4. Darkened channels can make the sum negative.
long long FloorDiv(long long a, long long b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

// Channel values that lie exactly half-way between two whole numbers (rows 7 and 21 over a
// zero channel, among others) are left out: this checks the formula, not the tie rule.
TEST(PalettePixel, EveryPixelIsTheExactValueRoundedAndLimited) {
    // Counts the comparisons made, so that the skipping of halves cannot quietly empty the test:
    // more than 44579 of the 49533 channel values must be compared.
    int checked = 0;
    for (int y = 0; y < kPaletteHeight; ++y) {
        for (int x = 0; x < kPaletteWidth; ++x) {
            const std::array<long long, 3> hue = ExactHue(x);
            const Rgb pixel = ToRgb(PalettePixel(x, y));
            const int got[3] = {pixel.red, pixel.green, pixel.blue};
            for (int c = 0; c < 3; ++c) {
                const long long twice = 2 * (hue[c] + ExactBrightness(y));
                // Doubling turns a half into an odd multiple of kDenominator: row 7 over a zero
                // channel is 154.5, doubled 309, and is skipped.
                if (twice % kDenominator == 0 && FloorDiv(twice, kDenominator) % 2 != 0) continue;
                // Adds a half and rounds down. In row 60 a zero channel stands at about -67.67,
                // which gives -68 and is then limited to 0.
                const long long nearest = FloorDiv(twice + kDenominator, 2 * kDenominator);
                const int expected = static_cast<int>(std::clamp(nearest, 0LL, 255LL));
                ASSERT_EQ(got[c], expected)
                    << "column " << x << ", row " << y << ", channel " << c << " of " << pixel;
                ++checked;
            }
        }
    }
    // Only a few hundred of the channel values are halves.
    EXPECT_GT(checked, 3 * kPaletteWidth * kPaletteHeight * 9 / 10);
}

TEST(PalettePicture, HoldsThePixelOfEveryPlaceRowByRow) {
    const std::vector<engine::ColourValue> picture = engine::PalettePicture();
    // Checked first, since the loops index the vector up to its last place.
    ASSERT_EQ(picture.size(), static_cast<std::size_t>(kPaletteWidth) * kPaletteHeight);
    for (int y = 0; y < kPaletteHeight; ++y)
        for (int x = 0; x < kPaletteWidth; ++x)
            ASSERT_EQ(picture[static_cast<std::size_t>(y * kPaletteWidth + x)], PalettePixel(x, y))
                << "column " << x << ", row " << y;
}

TEST(PalettePixel, EveryChannelGetsDarkerDownEachColumn) {
    for (int x = 0; x < kPaletteWidth; ++x) {
        for (int y = 1; y < kPaletteHeight; ++y) {
            const Rgb above = ToRgb(PalettePixel(x, y - 1));
            const Rgb here = ToRgb(PalettePixel(x, y));
            // Equal values are allowed, as the offset stays the same through the middle band and
            // limited channels stay at 0 or 255.
            ASSERT_TRUE(here.red <= above.red && here.green <= above.green &&
                        here.blue <= above.blue)
                << "column " << x << ", row " << y << ": " << here << " below " << above;
        }
    }
}

TEST(PalettePicture, HoldsEveryPixelRowByRow) {
    const std::vector<engine::ColourValue> picture = engine::PalettePicture();
    // Written as numbers, this pins the palette to 209 * 79 pixels, where the constants would
    // follow a change of size.
    ASSERT_EQ(picture.size(), static_cast<std::size_t>(209 * 79));
    for (int y = 0; y < kPaletteHeight; ++y) {
        for (int x = 0; x < kPaletteWidth; ++x) {
            ASSERT_EQ(ToRgb(picture[static_cast<std::size_t>(y * kPaletteWidth + x)]),
                      ToRgb(PalettePixel(x, y)))
                << "column " << x << ", row " << y;
        }
    }
}

}  // namespace
