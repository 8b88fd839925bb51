/*
 * Checks contrast as a chain: two colours give a ratio, the ratio gives a figure in tenths, and
 * the figure gives the level. A table runs pairs through the whole chain, with greys one step
 * apart on either side of each limit, and a second test feeds the rounding step bare numbers near
 * those limits.
 */
#include "engine/contrast.h"

#include <gtest/gtest.h>

namespace {

using engine::ContrastLevel;

TEST(Contrast, KnownPairsGiveTheirRatioTheFigureShownAndItsLevel) {
    struct Row {
        const char* name;
        engine::ColourValue text, background;
        double ratio;  // to two decimals
        // Ten times the ratio, rounded down: 4.48 gives 44, shown as 4.4.
        int tenths;
        ContrastLevel level;
    };
    const auto Grey = [](int v) { return engine::MakeColour(v, v, v); };
    const engine::ColourValue white = Grey(255), black = Grey(0);
    const Row rows[] = {
        {"black on white", black, white, 21.0, 210, ContrastLevel::AAA},
        {"white on black, the same", white, black, 21.0, 210, ContrastLevel::AAA},
        {"595959 on white, just over 7", Grey(0x59), white, 7.00, 70, ContrastLevel::AAA},
        {"5A5A5A on white, 6.90: AA, not AAA", Grey(0x5A), white, 6.90, 68, ContrastLevel::AA},
        {"767676 on white", Grey(0x76), white, 4.54, 45, ContrastLevel::AA},
        {"777777 on white, 4.48: shown 4.4, not 4.5", Grey(0x77), white, 4.48, 44,
         ContrastLevel::AALargeTextOnly},
        {"red on white, 3.998: shown 3.9", engine::MakeColour(255, 0, 0), white, 4.00, 39,
         ContrastLevel::AALargeTextOnly},
        {"949494 on white, just over 3", Grey(0x94), white, 3.03, 30,
         ContrastLevel::AALargeTextOnly},
        {"959595 on white, just under 3", Grey(0x95), white, 3.00, 29, ContrastLevel::BelowAA},
        {"a colour on itself", Grey(0x80), Grey(0x80), 1.0, 10, ContrastLevel::BelowAA},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const double ratio = engine::ContrastRatio(row.text, row.background);
        // Half a unit of the table's second decimal, so red's 3.998 passes as 4.00.
        EXPECT_NEAR(ratio, row.ratio, 0.005);
        EXPECT_EQ(engine::ContrastTenths(ratio), row.tenths);
        // The level is read from the tenths, not from the ratio, so it cannot disagree with the
        // figure shown.
        EXPECT_EQ(engine::ContrastLevelOf(engine::ContrastTenths(ratio)), row.level);
    }
}

// Rounded down: a figure never claims a level that the ratio misses, except by arithmetic's
// error, far below what any two colours differ by.
TEST(Contrast, TheFigureShownIsRoundedDown) {
    EXPECT_EQ(engine::ContrastTenths(4.499), 44);
    EXPECT_EQ(engine::ContrastTenths(4.4999), 44);
    EXPECT_EQ(engine::ContrastTenths(4.5), 45);
    // A shortfall of 1e-12 still counts as 4.5, while 4.4999 above does not.
    EXPECT_EQ(engine::ContrastTenths(4.5 - 1e-12), 45);
    EXPECT_EQ(engine::ContrastTenths(6.99), 69);
    EXPECT_EQ(engine::ContrastTenths(2.99), 29);
}

}  // namespace
