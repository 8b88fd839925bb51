/*
 * Checks how a shaded image is planned as lines, each with a position along the axis and a
 * blend-bar column. Small plans are compared literally, some in drawing order and others reduced
 * to one column per position. A sweep then runs over each permitted length, plain and mirrored, to
 * show that the lines leave no gap and never disagree about a colour. The last test covers the
 * check that turns a requested size into whole pixels or refuses it.
 */
#include "engine/shaded_image.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace engine {
// Found by argument-dependent lookup, so a failure shows lines as (position, column).
void PrintTo(const ShadedLine& line, std::ostream* os) {
    *os << '(' << line.position << ", " << line.column << ')';
}
}  // namespace engine

namespace {

using engine::kShadedImageMaxSize;
using engine::ShadedImagePixels;
using engine::ShadedLine;
using engine::ShadedLinePlan;

// Lies outside the range of real columns, so it cannot be mistaken for a drawn one.
constexpr int kNotDrawn = -1;

// The blend-bar column each position along the axis ends up with, kNotDrawn where no line
// falls. A position outside the axis is recorded as a failure.
std::vector<int> ColumnsByPosition(int length, bool mirrored) {
    // The length must not be negative, as the cast would turn it into a huge size. Where several
    // lines share a position the last one counts, as it would on a drawn surface.
    std::vector<int> columns(static_cast<std::size_t>(length), kNotDrawn);
    for (const ShadedLine& line : ShadedLinePlan(length, mirrored)) {
        if (line.position < 0 || line.position >= length) {
            ADD_FAILURE() << "line at " << line.position << " outside an axis of " << length;
            // Goes on to the next line, since writing to this position would leave the vector.
            continue;
        }
        columns[static_cast<std::size_t>(line.position)] = line.column;
    }
    return columns;
}

struct PlanCase {
    const char* name;
    int length;
    bool mirrored;
    // Plain plans step by 255 / length, rounded down: for 3 that gives 0, 85 and 170. Mirrored
    // plans step by half the length instead, so for 5 the second column is 255 / 2 = 127.
    std::vector<int> columns;  // by position
};

void PrintTo(const PlanCase& c, std::ostream* os) { *os << c.name; }

// clang-format off
const PlanCase kPlans[] = {
    {"PlainOnePixelIsTheStartColour", 1, false, {0}},
    {"PlainThree", 3, false, {0, 85, 170}},
    {"MirroredOneIsTheStartColour", 1, true, {0}},
    {"MirroredTwoIsTheStartColour", 2, true, {0, 0}},
    {"MirroredThreeIsTheStartColour", 3, true, {0, 0, 0}},
    {"MirroredFourHasNoCentreLine", 4, true, {0, 127, 127, 0}},
    {"MirroredFiveRepeatsTheInnerColourAtTheCentre", 5, true, {0, 127, 127, 127, 0}},
    {"MirroredSevenSharesOneColourAcrossTheMiddleThree", 7, true, {0, 85, 170, 170, 170, 85, 0}},
};
// clang-format on

class ShadedLinePlanTest : public ::testing::TestWithParam<PlanCase> {};

// Compares only the final colours; the order and repetition of lines are left to the next test.
TEST_P(ShadedLinePlanTest, GivesEachPositionItsColumn) {
    const PlanCase& c = GetParam();
    EXPECT_EQ(ColumnsByPosition(c.length, c.mirrored), c.columns);
}

INSTANTIATE_TEST_SUITE_P(ShadedImage, ShadedLinePlanTest, ::testing::ValuesIn(kPlans),
                         [](const auto& info) { return std::string(info.param.name); });

// Compares the raw plan, because reducing it to positions would hide the order and the doubled
// line of length 1, where both ends of the pair are position 0.
TEST(ShadedLinePlan, MirroredDrawsEachPairThenTheCentre) {
    EXPECT_EQ(ShadedLinePlan(5, true),
              (std::vector<ShadedLine>{{0, 0}, {4, 0}, {1, 127}, {3, 127}, {2, 127}}));
    // The centre of a single line would lie past it and is left out.
    EXPECT_EQ(ShadedLinePlan(1, true), (std::vector<ShadedLine>{{0, 0}, {0, 0}}));
}

// In exact arithmetic 255 * 21 / 105 is 51 and 255 * 42 / 105 is 102, but the plan must give 50
// and 101. Moving the calculation to whole numbers would change these colours and fail here.
TEST(ShadedLinePlan, PlainProductsJustBelowAWholeNumberFallOneColumnShort) {
    const std::vector<int> columns = ColumnsByPosition(105, false);
    EXPECT_EQ(columns[21], 50);
    EXPECT_EQ(columns[42], 101);
}

// At length 255 the step is exactly one column, so position and column run together from 0 to 254
// and column 255 is left over.
TEST(ShadedLinePlan, Plain255UsesEveryColumnBelow255Once) {
    std::vector<int> uses(256, 0);
    for (int column : ColumnsByPosition(255, false)) ++uses[static_cast<std::size_t>(column)];
    for (int column = 0; column < 255; ++column) EXPECT_EQ(uses[column], 1) << "column " << column;
    EXPECT_EQ(uses[255], 0);
}

// A length of zero or less must give an empty plan in place of a failure.
TEST(ShadedLinePlan, NoLinesForAnEmptyAxis) {
    EXPECT_TRUE(ShadedLinePlan(0, false).empty());
    EXPECT_TRUE(ShadedLinePlan(0, true).empty());
    EXPECT_TRUE(ShadedLinePlan(-3, true).empty());
}

// Every pixel of the surface must be covered by the gradient, for every size the check passes.
TEST(ShadedLinePlan, EveryPositionIsDrawnOnceOrInOneColourForEveryLength) {
    for (bool mirrored : {false, true}) {
        for (int length = 1; length <= kShadedImageMaxSize; ++length) {
            // Starts afresh for each length, so a position left over as kNotDrawn is a real gap in
            // this plan.
            std::vector<int> columns(static_cast<std::size_t>(length), kNotDrawn);
            for (const ShadedLine& line : ShadedLinePlan(length, mirrored)) {
                ASSERT_TRUE(line.position >= 0 && line.position < length)
                    << "length " << length << " mirrored " << mirrored;
                // Column 255 is out of reach at every length, because the last position always
                // stays short of the full axis.
                ASSERT_TRUE(line.column >= 0 && line.column <= 254) << "length " << length;
                int& drawn = columns[static_cast<std::size_t>(line.position)];
                // A second line on the same position is accepted only in the same colour;
                // otherwise the picture would depend on the drawing order.
                ASSERT_TRUE(drawn == kNotDrawn || drawn == line.column)
                    << "length " << length << " position " << line.position;
                drawn = line.column;
            }
            for (int k = 0; k < length; ++k) {
                ASSERT_NE(columns[static_cast<std::size_t>(k)], kNotDrawn)
                    << "length " << length << " mirrored " << mirrored << " position " << k;
            }
            // The edge must show the start colour. For mirrored plans the symmetry check below
            // extends this to the far edge.
            ASSERT_EQ(columns.front(), 0) << "length " << length;
            if (mirrored) {
                for (int k = 0; k < length; ++k) {
                    ASSERT_EQ(columns[static_cast<std::size_t>(k)],
                              columns[static_cast<std::size_t>(length - 1 - k)])
                        << "length " << length << " position " << k;
                }
            }
        }
    }
}

// The limits apply to the size as given, before rounding. Both 0.9999999 and 1530.0001 would round
// to a permitted size and are still refused, while 1529.5 passes and becomes 1530.
TEST(ShadedImagePixels, ChecksTheRealSizeAndRoundsToWholePixels) {
    constexpr double kInf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* name;
        double size;
        // Empty where the size is refused.
        std::optional<int> pixels;
    };
    const Case cases[] = {
        {"largest", 1530, 1530},
        {"one past the largest", 1531, std::nullopt},
        {"just past the largest", 1530.0001, std::nullopt},
        {"smallest", 1, 1},
        {"zero, also an empty box", 0, std::nullopt},
        {"fraction above 1 passes, halves up", 1.5, 2},
        {"fraction below 1 is refused", 0.5, std::nullopt},
        {"just below 1", 0.9999999, std::nullopt},
        {"below a half rounds down", 2.4999, 2},
        {"half below the largest stays within it", 1529.5, 1530},
        {"whole", 12, 12},
        {"negative", -5, std::nullopt},
        {"not a number", std::numeric_limits<double>::quiet_NaN(), std::nullopt},
        {"infinite", kInf, std::nullopt},
        {"negative infinite", -kInf, std::nullopt},
    };
    // Continues after a mismatch, so one run reports each failing size by name.
    for (const Case& c : cases) EXPECT_EQ(ShadedImagePixels(c.size), c.pixels) << c.name;
}

}  // namespace
