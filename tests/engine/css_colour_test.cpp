/*
 * Checks the reader that turns a CSS colour text into a colour and a mark for a dropped alpha, or
 * into nothing. A table of accepted texts and one of refused texts feed the same parameterised
 * test, so a new rule needs only a new row. Separate tests give the reader very long input and
 * walk the named colours for their order and lookup.
 */
#include "engine/css_colour.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "engine/css_colour_names.h"

namespace engine {
// GoogleTest finds this by argument-dependent lookup, so it must stand in the namespace of
// ReadColour; in the unnamed namespace below it would not be found.
void PrintTo(const ReadColour& read, std::ostream* os) {
    *os << ToHexText(read.colour) << (read.alphaDropped ? " (alpha dropped)" : "");
}
}  // namespace engine

namespace {

using engine::MakeColour;
using engine::ReadColour;
using engine::ReadCssColour;

struct Row {
    const char* name;
    std::string_view text;
    // Empty when the text must be refused.
    std::optional<ReadColour> read;
};

void PrintTo(const Row& row, std::ostream* os) { *os << row.name; }

// 51, 102 and 153 are exactly 20%, 40% and 60% of 255, so hex, percentages and HSL can all name
// this colour. For hsl(210, 50%, 40%) the highest channel is 0.4 + 0.4 * 0.5 = 0.6, the lowest is
// 0.2, and hue 210, half-way from cyan to blue, puts green at 0.4.
const ReadColour kBlueGrey{MakeColour(51, 102, 153), false};
const ReadColour kBlueGreyWithoutAlpha{MakeColour(51, 102, 153), true};

class ReadCssColourRows : public testing::TestWithParam<Row> {};

TEST_P(ReadCssColourRows, ReadsAsTheBrowserReads) {
    EXPECT_EQ(ReadCssColour(GetParam().text), GetParam().read) << '"' << GetParam().text << '"';
}

// The browser test holds the long table against Chromium; these rows pin each rule here.
const Row kForms[] = {
    {"three digits", "#369", kBlueGrey},
    {"six digits any case", "#33669a", ReadColour{MakeColour(51, 102, 154), false}},
    {"bare six digits as this program copies them", "336699", kBlueGrey},
    {"bare six digits with blanks around", " 336699\n", kBlueGrey},
    {"four digits drop the alpha", "#3698", kBlueGreyWithoutAlpha},
    {"eight digits drop the alpha", "#33669980", kBlueGreyWithoutAlpha},
    {"an opaque alpha is not dropped", "#336699FF", kBlueGrey},
    {"commas", "rgb(51, 102, 153)", kBlueGrey},
    {"spaces and a slash", "rgb(51 102 153 / 0.5)", kBlueGreyWithoutAlpha},
    {"rgba with an alpha of 1", "rgba(51,102,153,1)", kBlueGrey},
    {"percentages round halves up", "rgb(20%, 40%, 60%)", kBlueGrey},
    {"percentages and numbers mixed with spaces", "rgb(20% 102 60%)", kBlueGrey},
    {"fractions round to the nearest", "rgb(50.5 101.6 153.4)", kBlueGrey},
    {"clamped above and below", "rgb(300, -5, 1e400)", ReadColour{MakeColour(255, 0, 255), false}},
    {"none is zero", "rgb(none 102 153)", ReadColour{MakeColour(0, 102, 153), false}},
    {"hsl with commas", "hsl(210, 50%, 40%)", kBlueGrey},
    {"hsl with numbers and an angle", "HSL(210deg 50 40)", kBlueGrey},
    {"hue in turns", "hsl(0.5turn 100% 50%)", ReadColour{MakeColour(0, 255, 255), false}},
    {"negative hue", "hsl(-150, 50%, 40%)", kBlueGrey},
    {"saturation clamped to 100%", "hsl(330, 120%, 40%)",
     ReadColour{MakeColour(204, 0, 102), false}},
    {"hsla drops its alpha", "hsla(210, 50%, 40%, 25%)", kBlueGreyWithoutAlpha},
    {"named in capitals", "RebeccaPurple", ReadColour{MakeColour(102, 51, 153), false}},
    {"transparent is black without its alpha", "transparent", ReadColour{engine::kBlack, true}},
    {"white space and comments around", "\t/* x */ rgb( 51 ,102 , 153 ) \r\n", kBlueGrey},
    {"an open function closed by the end", "rgb(51 102 153", kBlueGrey},
};
INSTANTIATE_TEST_SUITE_P(Forms, ReadCssColourRows, testing::ValuesIn(kForms));

// Several rows are one step from a form accepted above: 369 lacks the hash of #369, and rgb(20%,
// 102, 60%) has commas where the same mix with spaces is read.
const Row kNotOneColour[] = {
    {"empty", "", std::nullopt},
    {"five digits", "#33669", std::nullopt},
    {"a letter past F", "#33669G", std::nullopt},
    {"bare three digits", "369", std::nullopt},
    {"two colours", "#336699 #000000", std::nullopt},
    {"a declaration", "color: #336699", std::nullopt},
    {"a semicolon after", "#336699;", std::nullopt},
    {"numbers and percentages mixed with commas", "rgb(20%, 102, 60%)", std::nullopt},
    {"none with commas", "rgb(none, 102, 153)", std::nullopt},
    {"a trailing comma", "rgb(51, 102, 153,)", std::nullopt},
    {"four values with spaces", "rgb(51 102 153 0.5)", std::nullopt},
    {"a blank before the bracket", "rgb (51, 102, 153)", std::nullopt},
    {"a unit on a channel", "rgb(51px, 102, 153)", std::nullopt},
    {"calc", "rgb(calc(51), 102, 153)", std::nullopt},
    {"legacy hsl without percent", "hsl(210, 50, 40)", std::nullopt},
    {"a percentage as hue", "hsl(50%, 50%, 40%)", std::nullopt},
    {"an unknown name", "redd", std::nullopt},
    {"currentcolor", "currentcolor", std::nullopt},
    {"a no-break space is not white space", "\xC2\xA0#336699", std::nullopt},
    {"quoted", "'#336699'", std::nullopt},
    {"an escape", "r\\65 d", std::nullopt},
};
INSTANTIATE_TEST_SUITE_P(NotOneColour, ReadCssColourRows, testing::ValuesIn(kNotOneColour));

// A clipboard may hold a book: its words are no colour, and are not all held as tokens.
TEST(ReadCssColour, ALongTextIsNoColour) {
    std::string words;
    // Five characters a turn make a million in all. The text opens with a real colour name, so a
    // match on the first word must not be enough.
    for (int i = 0; i < 200000; ++i) words += "red, ";
    EXPECT_EQ(ReadCssColour(words), std::nullopt);
    // The alpha of 1 is opaque, so no dropped alpha is expected.
    EXPECT_EQ(ReadCssColour("rgb(51, 102, 153, 1 /* " + words + " */)"), kBlueGrey)
        << "a long comment is still white space";
}

// The lookup is a binary search: a name out of order would be missed.
TEST(CssNamedColours, AreInStrictOrderAndEachIsFoundInAnyCase) {
    const auto named = engine::CssNamedColours();
    // Strictly less also rules out a name listed twice.
    for (std::size_t i = 1; i < named.size(); ++i)
        EXPECT_LT(named[i - 1].name, named[i].name) << "at " << named[i].name;
    for (const engine::NamedColour& colour : named) {
        std::string upper(colour.name);
        // This shift is right for a to z only: a name with another character would be garbled and
        // its lookup would fail.
        for (char& c : upper) c = static_cast<char>(c - 'a' + 'A');
        EXPECT_EQ(engine::CssNamedColour(upper), colour.colour) << upper;
    }
}

}  // namespace
