/*
 * Checks how text becomes a number and how it is split into visible characters. NumberFromText has
 * no failure value: it returns the longest number at the start of the text, or 0 when there is
 * none, so callers cannot tell "abc" from "0". SplitCharacters returns the pieces in order, and an
 * empty text gives an empty list.
 */
#include "platform/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/characters.h"

namespace {

struct NumberCase {
    const char* name;
    const char* text;
    double expected;
};

class NumberFromTextTest : public ::testing::TestWithParam<NumberCase> {};

// The comparison allows for a few units of rounding in the last place.
TEST_P(NumberFromTextTest, ReadsTheLongestLeadingNumber) {
    EXPECT_DOUBLE_EQ(platform::NumberFromText(GetParam().text), GetParam().expected);
}

// Blanks are skipped even between digits, so "1 2" reads as 12. An exponent counts only with
// digits after it: "3e+x" stops at 3. In NonAscii the literal is split in two because a hex escape
// takes in every hex digit that follows, and "12" would become part of it. The framework allows
// only letters, digits and underscores in the case names.
INSTANTIATE_TEST_SUITE_P(
    Texts, NumberFromTextTest,
    ::testing::Values(
        NumberCase{"Empty", "", 0}, NumberCase{"BlanksOnly", "  \t ", 0},
        NumberCase{"Whole", "42", 42}, NumberCase{"TrailingLetters", "12abc", 12},
        NumberCase{"BlankInside", "1 2", 12}, NumberCase{"Fraction", "1.5", 1.5},
        NumberCase{"LeadingPoint", ".5", 0.5}, NumberCase{"TrailingPoint", "7.", 7},
        NumberCase{"SeveralPoints", "1.2.3", 1.2}, NumberCase{"Exponent", "1e3", 1000},
        NumberCase{"ExponentSign", "25E-1", 2.5}, NumberCase{"ExponentWithoutDigits", "3e", 3},
        NumberCase{"ExponentSignWithoutDigits", "3e+x", 3}, NumberCase{"Negative", "-16", -16},
        NumberCase{"Plus", "+8", 8}, NumberCase{"SignAlone", "-", 0},
        NumberCase{"DoubleSign", "--1", 0}, NumberCase{"PointAlone", ".", 0},
        NumberCase{"Letters", "abc", 0}, NumberCase{"BlanksAround", "  15  px", 15},
        NumberCase{"NonAscii",
                   "\xC3\xA9"
                   "12",
                   0},
        NumberCase{"DigitsThenNonAscii", "12\xE2\x82\xAC", 12},
        NumberCase{"TinyExponent", "1e-400", 0}, NumberCase{"LeadingZeros", "0007", 7}),
    [](const auto& info) { return std::string(info.param.name); });

// The second exponent does not fit a 32-bit int, so adding up its digits without a limit would
// overflow. The sign of the number must survive into the infinity.
TEST(NumberFromText, HugeExponentIsInfiniteNotUndefined) {
    EXPECT_EQ(platform::NumberFromText("1e400"), std::numeric_limits<double>::infinity());
    EXPECT_EQ(platform::NumberFromText("-9e99999999999999999999"),
              -std::numeric_limits<double>::infinity());
}

TEST(SplitCharacters, CountsWhatAPersonSeesAsOneCharacter) {
    struct Case {
        const char* name;
        const char* text;
        std::vector<std::string> expected;
    };
    // The thumb and its skin tone are two code points of four bytes each, yet they count as one
    // character.
    const Case cases[] = {
        {"plain", "ab", {"a", "b"}},
        {"combining accent", "e\xCC\x81x", {"e\xCC\x81", "x"}},
        {"emoji with modifier",
         "\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD!",
         {"\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD", "!"}},
        {"carriage return and line feed stay two", "a\r\nb", {"a", "\r", "\n", "b"}},
        {"empty", "", {}},
        // Found by fuzzing: Qt's UTF-8 reading took a leading U+FEFF for a byte order mark.
        {"leading zero width no-break space kept",
         "\xEF\xBB\xBF\xD0\x80",
         {"\xEF\xBB\xBF", "\xD0\x80"}},
    };
    for (const Case& c : cases) EXPECT_EQ(platform::SplitCharacters(c.text), c.expected) << c.name;
}

}  // namespace
