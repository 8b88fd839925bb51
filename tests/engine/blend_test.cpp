/*
 * Tests the colours of the blend bar and the rules that pick a bar column for each text character
 * or image position. Tables of named cases feed the parameterised tests, while plain loops sweep
 * whole ranges of inputs for properties such as order and bounds. Colours are written as Rgb,
 * turned into engine values for the call and back into Rgb for the comparison, so a failure shows
 * its channels. Many expected values depend on double arithmetic followed by rounding down, so
 * rearranging a formula in the engine can break them even when the mathematics stays the same.
 */
#include "engine/blend.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "colour_printing.h"

namespace {

using engine::BlendColumnColour;
using engine::ImageSampleColumn;
using engine::kBlendColumns;
using engine::TextSampleColumn;
using engine_test::Rgb;
using engine_test::ToRgb;
using engine_test::ValueOf;

// The column that must hold the end colour exactly. The tables and failure messages below take it
// to be 255.
constexpr int kLastColumn = kBlendColumns - 1;

// ---- Column colours over the whole bar ----

struct WholeBarCase {
    const char* name;
    Rgb start;
    Rgb end;
    // A plain function pointer, so the lambdas in the table cannot capture anything; kLastColumn
    // is usable in them because it is a namespace constant.
    Rgb (*expected)(int column);
};

// GoogleTest finds this overload through the argument's namespace and prints the case by name
// instead of dumping its bytes. The other case types have one for the same reason.
void PrintTo(const WholeBarCase& c, std::ostream* os) { *os << c.name; }

// clang-format off
const WholeBarCase kWholeBars[] = {
    {"BlackToWhiteIsGreyOfTheColumn", {0, 0, 0}, {255, 255, 255},
     [](int x) { return Rgb{x, x, x}; }},
    {"WhiteToBlackIsGreyOfTheMirroredColumn", {255, 255, 255}, {0, 0, 0},
     [](int x) { return Rgb{255 - x, 255 - x, 255 - x}; }},
    {"EqualColoursFillEveryColumn", {18, 52, 86}, {18, 52, 86},
     [](int) { return Rgb{18, 52, 86}; }},
    {"RisingByOneMovesOnlyAtTheLastColumn", {10, 10, 10}, {11, 11, 11},
     [](int x) { return x < kLastColumn ? Rgb{10, 10, 10} : Rgb{11, 11, 11}; }},
    {"FallingByOneMovesAtTheFirstStep", {11, 11, 11}, {10, 10, 10},
     [](int x) { return x == 0 ? Rgb{11, 11, 11} : Rgb{10, 10, 10}; }},
    {"ChannelsBlendIndependently", {0, 255, 7}, {255, 0, 7},
     [](int x) { return Rgb{x, 255 - x, 7}; }},
};
// clang-format on

class WholeBarTest : public ::testing::TestWithParam<WholeBarCase> {};

TEST_P(WholeBarTest, EveryColumnHasTheExpectedColour) {
    const WholeBarCase& c = GetParam();
    for (int x = 0; x < kBlendColumns; ++x) {
        // ASSERT ends the case at the first wrong column, so one bad blend does not report up to
        // 256 failures.
        ASSERT_EQ(ToRgb(BlendColumnColour(ValueOf(c.start), ValueOf(c.end), x)), c.expected(x))
            << "column " << x;
    }
}

// The case name becomes the last part of the test name, so it must be unique within its table and
// made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Blend, WholeBarTest, ::testing::ValuesIn(kWholeBars),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Single columns where rounding down shows ----

struct ColumnCase {
    const char* name;
    Rgb start;
    Rgb end;
    int column;
    Rgb expected;
};

void PrintTo(const ColumnCase& c, std::ostream* os) { *os << c.name; }

// Rounding down makes a falling channel leave its start one column before a rising one.
// clang-format off
const ColumnCase kColumns[] = {
    {"FallingRedStartsAt100", {100, 0, 0}, {0, 0, 0}, 0, {100, 0, 0}},
    {"FallingRedLeaves100AtColumn1", {100, 0, 0}, {0, 0, 0}, 1, {99, 0, 0}},
    {"FallingRedAtColumn127", {100, 0, 0}, {0, 0, 0}, 127, {50, 0, 0}},
    {"FallingRedAtColumn128", {100, 0, 0}, {0, 0, 0}, 128, {49, 0, 0}},
    {"FallingRedEndsAt0", {100, 0, 0}, {0, 0, 0}, 255, {0, 0, 0}},
    {"RisingRedStays0AtColumn1", {0, 0, 0}, {100, 0, 0}, 1, {0, 0, 0}},
    {"RisingRedAtColumn127", {0, 0, 0}, {100, 0, 0}, 127, {49, 0, 0}},
    {"RisingRedAtColumn128", {0, 0, 0}, {100, 0, 0}, 128, {50, 0, 0}},
    {"RisingRedEndsAt100", {0, 0, 0}, {100, 0, 0}, 255, {100, 0, 0}},
    {"FallingBlueLikeFallingRed", {0, 0, 100}, {0, 0, 0}, 128, {0, 0, 49}},
    {"RisingGreenLikeRisingRed", {0, 0, 0}, {0, 100, 0}, 128, {0, 50, 0}},
    // The step is a double quotient: 147 / 255 * 85 lands just below 49, and 180 / 255 * 85
    // just below 60, so these columns sit one lower than the exact ratio would put them.
    {"RisingStepFallsShortOfAWholeNumber", {0, 0, 0}, {147, 0, 0}, 85, {48, 0, 0}},
    {"FallingStepFallsShortOfAWholeNumber", {180, 0, 0}, {0, 0, 0}, 85, {119, 0, 0}},
};
// clang-format on

class BlendColumnTest : public ::testing::TestWithParam<ColumnCase> {};

// At column 128 a difference of 100 has moved 100 * 128 / 255, about 50.2. Rising from 0 that
// rounds down to 50, but falling from 100 it leaves 49.8, which rounds down to 49. At column 127
// the move is about 49.8, and the two results swap to 49 and 50.
TEST_P(BlendColumnTest, HasTheExpectedColour) {
    const ColumnCase& c = GetParam();
    EXPECT_EQ(ToRgb(BlendColumnColour(ValueOf(c.start), ValueOf(c.end), c.column)), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Blend, BlendColumnTest, ::testing::ValuesIn(kColumns),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Every pair of channel values ----

// Red runs a -> e, green e -> a and blue (255 - a) -> (255 - e), so that across all (a, e)
// every channel meets every pair of start and end values.
TEST(BlendColumnColour, EveryChannelPairEndsExactlyAndStaysBetweenItsEnds) {
    // The loops make over 16 million column checks, so failures are only counted and the first one
    // is described; an EXPECT at each check could flood the output.
    int failures = 0;
    std::ostringstream first;
    auto fail = [&](const Rgb& s, const Rgb& e, int x, const Rgb& got, const char* what) {
        if (failures++ == 0) {
            first << "start " << s << " end " << e << " column " << x << " gave " << got << ": "
                  << what;
        }
    };
    // A channel may rise or fall, so the two ends are accepted in either order, and both ends
    // count as inside.
    auto between = [](int v, int a, int b) { return std::min(a, b) <= v && v <= std::max(a, b); };
    // Moving towards the end: each channel never goes back towards its start.
    auto notBack = [](int v, int prev, int a, int b) { return a <= b ? v >= prev : v <= prev; };

    for (int a = 0; a < 256; ++a) {
        for (int e = 0; e < 256; ++e) {
            // With a = 10 and e = 200 the blend runs from (10, 200, 245) to (200, 10, 55): red
            // rises while green and blue fall, so one pass covers both directions.
            const Rgb s{a, e, 255 - a};
            const Rgb t{e, a, 255 - e};
            // Worked out once for each pair and reused for all its columns.
            const engine::BlendSteps steps = engine::MakeBlendSteps(ValueOf(s), ValueOf(t));
            // Starting from the start colour makes the check at column 0 compare against the start
            // itself.
            Rgb prev = s;
            for (int x = 0; x < kBlendColumns; ++x) {
                const Rgb got = ToRgb(BlendColumnColour(steps, x));
                if (x == 0 && got != s) fail(s, t, x, got, "column 0 is not the start colour");
                if (x == kLastColumn && got != t)
                    fail(s, t, x, got, "column 255 is not the end colour");
                if (!between(got.red, s.red, t.red) || !between(got.green, s.green, t.green) ||
                    !between(got.blue, s.blue, t.blue))
                    fail(s, t, x, got, "a channel left the range between start and end");
                if (!notBack(got.red, prev.red, s.red, t.red) ||
                    !notBack(got.green, prev.green, s.green, t.green) ||
                    !notBack(got.blue, prev.blue, s.blue, t.blue))
                    fail(s, t, x, got, "a channel turned back towards its start");
                prev = got;
            }
            // The convenience overload works out the same steps.
            for (int x : {0, 1, 127, 128, kLastColumn}) {
                // Five columns are enough to compare the overloads: both ends, the first step and
                // the two around the middle.
                if (BlendColumnColour(ValueOf(s), ValueOf(t), x) != BlendColumnColour(steps, x))
                    fail(s, t, x, ToRgb(BlendColumnColour(ValueOf(s), ValueOf(t), x)),
                         "the two overloads disagree");
            }
        }
    }
    EXPECT_EQ(failures, 0) << first.str();
}

// ---- Sampling rule for text: n characters ----

struct SampleRunCase {
    const char* name;
    // The number of characters in the text tests and of positions in the image tests; columns
    // holds one entry for each, in order.
    long long count;
    std::vector<int> columns;
};

void PrintTo(const SampleRunCase& c, std::ostream* os) { *os << c.name; }

// Characters count from 1, so the last one is i = n and lands at or just under 254.
std::vector<int> TextColumns(long long n) {
    std::vector<int> columns;
    for (long long i = 1; i <= n; ++i) columns.push_back(TextSampleColumn(n, i));
    return columns;
}

// Positions count from 0, so the first takes column 0 and the last is j = m - 1.
std::vector<int> ImageColumns(long long m) {
    std::vector<int> columns;
    for (long long j = 0; j < m; ++j) columns.push_back(ImageSampleColumn(m, j));
    return columns;
}

class TextSampleRunTest : public ::testing::TestWithParam<SampleRunCase> {};

// With three characters the step is 254 / 3, about 84.67, and its multiples 84.67, 169.33 and 254
// round down to 84, 169 and 254.
TEST_P(TextSampleRunTest, TakesTheExpectedColumns) {
    EXPECT_EQ(TextColumns(GetParam().count), GetParam().columns);
}

INSTANTIATE_TEST_SUITE_P(TextSampling, TextSampleRunTest,
                         ::testing::Values(SampleRunCase{"OneCharacter", 1, {254}},
                                           SampleRunCase{"TwoCharacters", 2, {127, 254}},
                                           SampleRunCase{"ThreeCharacters", 3, {84, 169, 254}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Where 254 / n times n falls just short of 254 in double precision, the last character
// takes column 253.
class TextLastColumnFallsShortTest : public ::testing::TestWithParam<long long> {};

// Multiplying before dividing, 254 * n / n, would give 254 for these counts, so they catch a
// change in the order of the arithmetic.
TEST_P(TextLastColumnFallsShortTest, LastCharacterTakesColumn253) {
    const long long n = GetParam();
    EXPECT_EQ(TextSampleColumn(n, n), 253);
}

INSTANTIATE_TEST_SUITE_P(TextSampling, TextLastColumnFallsShortTest,
                         ::testing::Values(23, 27, 46, 47, 54, 57, 61, 79));

// For 1, 2, 127, 254 and 508 the steps 254, 127, 2, 1 and 0.5 are exact doubles. For 3 the step
// itself is rounded, but the product is still expected to come out at 254.
TEST(TextSampleColumn, LastCharacterTakes254WhereTheProductIsExact) {
    for (long long n : {1LL, 2LL, 3LL, 127LL, 254LL, 508LL}) {
        EXPECT_EQ(TextSampleColumn(n, n), 254) << "n = " << n;
    }
}

// Every character's answer against the columns themselves, read from the end: where the
// product rounds just short (n = 23, 46), with columns skipped, shared and beyond a million.
TEST(LastCharacterOfColumn, IsTheLastCharacterThatSharesTheColumn) {
    for (long long n :
         {1LL, 2LL, 23LL, 46LL, 253LL, 254LL, 255LL, 1000LL, 99991LL, 1000000LL, 3000017LL}) {
        long long last = n;
        for (long long i = n; i >= 1; --i) {
            // Walking down from n, a change of column between i and i + 1 makes i the last
            // character of its column; otherwise it shares the answer of i + 1. With n = 1000 the
            // step is 0.254, so characters 1 to 3 share column 0 and answer 3, while character 4
            // is at 1.016. The i < n test keeps the lookup from asking for character n + 1.
            if (i < n && TextSampleColumn(n, i) != TextSampleColumn(n, i + 1)) last = i;
            ASSERT_EQ(engine::LastCharacterOfColumn(n, i), last) << "n = " << n << ", i = " << i;
        }
    }
}

TEST(TextSampleColumn, RunsForwardWithinColumns0To254AndNeverTakes255) {
    for (long long n = 1; n <= 1000; ++n) {
        // Starting at 0 lets the first comparison check the lower bound as well as the order.
        int prev = 0;
        for (long long i = 1; i <= n; ++i) {
            const int column = TextSampleColumn(n, i);
            ASSERT_GE(column, prev) << "n = " << n << ", i = " << i;
            ASSERT_LE(column, 254) << "n = " << n << ", i = " << i;
            prev = column;
        }
    }
}

TEST(TextSampleColumn, FirstCharacterSkipsColumn0UpTo254Characters) {
    for (long long n = 1; n <= 254; ++n) {
        // Up to 254 characters the step is at least 1, so the first one lands past column 0: 100
        // characters give 2.54, hence column 2. The integer division rounds down in the same way.
        EXPECT_EQ(TextSampleColumn(n, 1), 254 / n) << "n = " << n;
        EXPECT_GT(TextSampleColumn(n, 1), 0) << "n = " << n;
    }
}

TEST(TextSampleColumn, FirstCharactersShareColumn0BeyondThat) {
    for (long long n : {255LL, 256LL, 300LL, 508LL, 1000LL, 100000LL}) {
        EXPECT_EQ(TextSampleColumn(n, 1), 0) << "n = " << n;
        // The second character is at 508 / n, which is column 1 up to 508 characters and column 0
        // beyond, so for 1000 characters it shares column 0 with the first.
        EXPECT_EQ(TextSampleColumn(n, 2), 2 * 254 / n) << "n = " << n;
    }
}

// Rounding in the step may pull the last product just under 254, which costs one column at most.
// Asking for the last character alone keeps a sweep over 200000 counts cheap.
TEST(TextSampleColumn, LastCharacterIsAlways253Or254) {
    for (long long n = 1; n <= 200000; ++n) {
        const int last = TextSampleColumn(n, n);
        ASSERT_TRUE(last == 253 || last == 254) << "n = " << n << " gave " << last;
    }
}

// ---- Sampling rule for images: m positions ----

class ImageSampleRunTest : public ::testing::TestWithParam<SampleRunCase> {};

// The step here is 255 / m. Two positions give 0 and 127.5, so columns 0 and 127; three give
// exactly 0, 85 and 170.
TEST_P(ImageSampleRunTest, TakesTheExpectedColumns) {
    EXPECT_EQ(ImageColumns(GetParam().count), GetParam().columns);
}

INSTANTIATE_TEST_SUITE_P(ImageSampling, ImageSampleRunTest,
                         ::testing::Values(SampleRunCase{"OnePosition", 1, {0}},
                                           SampleRunCase{"TwoPositions", 2, {0, 127}},
                                           SampleRunCase{"ThreePositions", 3, {0, 85, 170}}),
                         [](const auto& info) { return std::string(info.param.name); });

// One position of a larger image, for counts where listing every column would hide the one that
// matters.
struct SamplePointCase {
    const char* name;
    long long count;
    long long position;
    int column;
};

void PrintTo(const SamplePointCase& c, std::ostream* os) { *os << c.name; }

class ImageSamplePointTest : public ::testing::TestWithParam<SamplePointCase> {};

TEST_P(ImageSamplePointTest, TakesTheExpectedColumn) {
    EXPECT_EQ(ImageSampleColumn(GetParam().count, GetParam().position), GetParam().column);
}

// With 256 positions the step is about 0.996, so position 1 rounds down to column 0 beside
// position 0, and position 255 is at about 254.004, column 254.
INSTANTIATE_TEST_SUITE_P(
    ImageSampling, ImageSamplePointTest,
    ::testing::Values(SamplePointCase{"TwoHundredFiftySixPositionsEndOn254", 256, 255, 254},
                      SamplePointCase{"PastTwoHundredFiftyFiveNeighboursShareAColumn", 256, 1, 0},
                      // 21 * (255 / 105) lands just below 51 in double precision.
                      SamplePointCase{"DoubleStepFallsShortOfAWholeColumn", 105, 21, 50}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ImageSampleColumn, StartsAtColumn0AndRunsForwardWithoutReaching255) {
    for (long long m = 1; m <= 1000; ++m) {
        ASSERT_EQ(ImageSampleColumn(m, 0), 0) << "m = " << m;
        int prev = 0;
        // Position 0 is checked above, so this starts at 1; for m = 1 the loop does not run.
        for (long long j = 1; j < m; ++j) {
            const int column = ImageSampleColumn(m, j);
            ASSERT_GE(column, prev) << "m = " << m << ", j = " << j;
            ASSERT_LE(column, 254) << "m = " << m << ", j = " << j;
            prev = column;
        }
    }
}

// The last position lies 255 / m short of 255, a gap that shrinks as m grows: at m = 200000 it is
// about 0.0013. Large counts are therefore where a rounding error would come closest to reaching
// 255.
TEST(ImageSampleColumn, LastPositionNeverTakes255EvenForHugeImages) {
    for (long long m = 1; m <= 200000; ++m) {
        ASSERT_LE(ImageSampleColumn(m, m - 1), 254) << "m = " << m;
    }
}

}  // namespace
