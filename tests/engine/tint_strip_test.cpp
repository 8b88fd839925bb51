#include "engine/tint_strip.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "colour_printing.h"

namespace {

using engine::kLastLighterColumn;
using engine::kTintColumns;
using engine::TintStripColours;
using engine_test::Rgb;
using engine_test::ToRgb;
using engine_test::ValueOf;

constexpr int kFirstDarkerColumn = kLastLighterColumn + 1;
constexpr int kLastColumn = kTintColumns - 1;

// ---- Columns at both ends and on either side of the picked colour ----

constexpr std::array<int, 6> kCheckedColumns = {0, 205, 206, 207, 208, 412};

struct StripCase {
    const char* name;
    Rgb picked;
    std::array<Rgb, kCheckedColumns.size()> expected;  // at kCheckedColumns
};

void PrintTo(const StripCase& c, std::ostream* os) { *os << c.name; }

// clang-format off
const StripCase kStrips[] = {
    {"White",
     {255, 255, 255},
     {{{255, 255, 255}, {255, 255, 255}, {254, 254, 254}, {253, 253, 253}, {252, 252, 252},
       {48, 48, 48}}}},
    {"Black",
     {0, 0, 0},
     {{{206, 206, 206}, {1, 1, 1}, {1, 1, 1}, {0, 0, 0}, {1, 1, 1}, {1, 1, 1}}}},
    {"Red",
     {255, 0, 0},
     {{{255, 206, 206}, {255, 1, 1}, {254, 1, 1}, {253, 0, 0}, {252, 1, 1}, {48, 1, 1}}}},
    {"MixedChannels",
     {100, 150, 200},
     {{{255, 255, 255}, {101, 151, 201}, {99, 149, 199}, {98, 148, 198}, {97, 147, 197},
       {1, 1, 1}}}},
    {"MiddleGrey",
     {128, 128, 128},
     {{{255, 255, 255}, {129, 129, 129}, {127, 127, 127}, {126, 126, 126}, {125, 125, 125},
       {1, 1, 1}}}},
};
// clang-format on

class TintStripTest : public ::testing::TestWithParam<StripCase> {};

TEST_P(TintStripTest, ChecksColumnsHaveTheExpectedColours) {
    const StripCase& c = GetParam();
    const engine::TintStrip strip = TintStripColours(ValueOf(c.picked));
    for (std::size_t k = 0; k < kCheckedColumns.size(); ++k) {
        EXPECT_EQ(ToRgb(strip[kCheckedColumns[k]]), c.expected[k])
            << "column " << kCheckedColumns[k];
    }
}

INSTANTIATE_TEST_SUITE_P(PickedColours, TintStripTest, ::testing::ValuesIn(kStrips),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TintStripColours, BlackDarkerHalfFlipsBetweenOneAndZeroStartingAndEndingOnOne) {
    const engine::TintStrip strip = TintStripColours(engine::kBlack);
    for (int x = kFirstDarkerColumn; x <= kLastColumn; ++x) {
        const int n = x - kLastLighterColumn;
        const Rgb expected = n % 2 == 1 ? Rgb{1, 1, 1} : Rgb{0, 0, 0};
        ASSERT_EQ(ToRgb(strip[x]), expected) << "column " << x;
    }
    EXPECT_EQ(ToRgb(strip[kFirstDarkerColumn]), (Rgb{1, 1, 1}));
    EXPECT_EQ(ToRgb(strip[kLastColumn]), (Rgb{1, 1, 1}));
}

// ---- Closed form of one channel, worked out without carrying values over ----

// Column x of the lighter half: c + (206 - x), at most 255. Column x of the darker half, with
// n = x - 205: c - n while n <= c, then 1 where n - c is odd and 0 where it is even.
int ExpectedChannel(int c, int x) {
    if (x <= kLastLighterColumn) return std::min(255, c + (kFirstDarkerColumn - x));
    const int n = x - kLastLighterColumn;
    if (n <= c) return c - n;
    return (n - c) % 2 == 1 ? 1 : 0;
}

// Each channel meets every value 0 to 255 across the sweep, in a different colour each time.
std::vector<Rgb> SweepColours() {
    std::vector<Rgb> colours;
    for (int v = 0; v < 256; ++v) {
        colours.push_back({v, v, v});
        colours.push_back({v, 255 - v, (v * 37 + 11) % 256});
        colours.push_back({(v * 101) % 256, v, 255 - v});
    }
    return colours;
}

TEST(TintStripColours, MatchesTheClosedFormForEveryChannelValue) {
    for (const Rgb& picked : SweepColours()) {
        const engine::TintStrip strip = TintStripColours(ValueOf(picked));
        for (int x = 0; x < kTintColumns; ++x) {
            const Rgb expected{ExpectedChannel(picked.red, x), ExpectedChannel(picked.green, x),
                               ExpectedChannel(picked.blue, x)};
            ASSERT_EQ(ToRgb(strip[x]), expected) << "picked " << picked << ", column " << x;
        }
    }
}

// A channel pushed below 0 or past 255 would borrow from or carry into its neighbour; at the
// ends of the value range that leaves 0 to 0xFFFFFF, and in between the closed form catches it.
TEST(TintStripColours, EveryColumnIsAValidColourValue) {
    for (const Rgb& picked : SweepColours()) {
        const engine::TintStrip strip = TintStripColours(ValueOf(picked));
        for (int x = 0; x < kTintColumns; ++x) {
            ASSERT_TRUE(strip[x].isColour())
                << "picked " << picked << ", column " << x << ": " << strip[x];
        }
    }
}

// The picked colour itself is never a column: the halves start one step up and one step down.
TEST(TintStripColours, HalvesStartOneStepFromThePickedColour) {
    for (const Rgb& picked : SweepColours()) {
        const engine::TintStrip strip = TintStripColours(ValueOf(picked));
        const auto up = [](int c) { return std::min(255, c + 1); };
        const auto down = [](int c) { return c == 0 ? 1 : c - 1; };
        ASSERT_EQ(ToRgb(strip[kLastLighterColumn]),
                  (Rgb{up(picked.red), up(picked.green), up(picked.blue)}))
            << "picked " << picked;
        ASSERT_EQ(ToRgb(strip[kFirstDarkerColumn]),
                  (Rgb{down(picked.red), down(picked.green), down(picked.blue)}))
            << "picked " << picked;
    }
}

}  // namespace
