/*
 * Checks, byte for byte, the font-tag HTML that ShadedHtmlBuilder writes, along with the face and
 * size texts in its opening tag. A run goes through Begin, then AddCharacter once per character,
 * then Finish, whose string is compared with a literal. Table cases go through Build, which holds
 * bold and italic fixed for the run, with colours given by the case or sampled along a
 * black-to-red bar by RedBarColours. Tests that switch toggles or reuse a builder drive it
 * directly. HtmlSizeText and HtmlFaceText are also tested alone, with fractions parsed back to
 * prove that no digit is lost.
 */
#include "engine/shaded_html.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/blend.h"

namespace {

using engine::HtmlFaceText;
using engine::HtmlSizeText;
using engine::ShadedHtmlBuilder;
using engine::TextSampleColumn;

// Sizes that have no decimal text of their own: the tests expect the infinities to become the
// limit of 15 zeros after a 1, and not-a-number to become 0.
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Must match the default face and size of Build, because the table test puts it before each
// expected text. It also has to stay above kHtmlCases with the other string constants: objects in
// one file are constructed in order of definition, and the table copies from some of them.
const std::string kOpening = R"(<font face="Times New Roman" size=3>)";
// A tab is written as five no-break spaces. The entities of this form carry no semicolon, unlike
// those in the face attribute.
const std::string kTab = "&nbsp&nbsp&nbsp&nbsp&nbsp";

// The colour of blend-bar column `column` on a bar from black to pure red, where column x holds
// red x: the text RRGGBB of (x, 0, 0).
std::string RedBarHex(int column) {
    // Six digits and the terminating null. The column must lie in 0 to 255: 256 would print as
    // three digits, and snprintf would cut off the last zero.
    char hex[7];
    std::snprintf(hex, sizeof hex, "%02X0000", static_cast<unsigned>(column));
    return hex;
}

// Each character's colour as the generator samples it from the black-to-red bar.
std::vector<std::string> RedBarColours(std::size_t n) {
    std::vector<std::string> colours;
    // Positions count from 1, so the last character gets column 254 and not the one before it. The
    // tested values equal 254 * i / n rounded down: for n = 3 they are 84, 169 and 254, which are
    // the 54, A9 and FE in the table below.
    for (std::size_t i = 1; i <= n; ++i) {
        colours.push_back(
            RedBarHex(TextSampleColumn(static_cast<long long>(n), static_cast<long long>(i))));
    }
    return colours;
}

// Needs at least one colour per character, since both lists are read with the same index; surplus
// colours are ignored. The toggles hold for the whole run, so a test that switches them midway has
// to call the builder itself.
std::string Build(const std::vector<std::string>& characters,
                  const std::vector<std::string>& colours, bool bold, bool italic,
                  std::string_view face = "Times New Roman", double size = 3) {
    ShadedHtmlBuilder builder;
    builder.Begin(face, size);
    for (std::size_t i = 0; i < characters.size(); ++i) {
        builder.AddCharacter(characters[i], colours[i], bold, italic);
    }
    return builder.Finish();
}

// Holds a carriage return and line feed pair, which makes one break, and two spaces, of which the
// second becomes a no-break space. Both halves of the pair still use up a position on the bar, so
// "a" is the fifth character and takes column 158, hex 9E.
const std::vector<std::string> kWorkedExample = {"H", "i", "\r", "\n", "a", " ", " ", "b"};

TEST(ShadedHtml, WorkedExampleSamplesEightColumnsAlongTheBar) {
    std::vector<int> columns;
    for (long long i = 1; i <= 8; ++i) columns.push_back(TextSampleColumn(8, i));
    // The fifth value tells the rounding apart from a bar of 255 steps: 254 * 5 / 8 is 158.75 and
    // gives 158, where 255 * 5 / 8 would give 159.
    EXPECT_EQ(columns, (std::vector<int>{31, 63, 95, 127, 158, 190, 222, 254}));
    EXPECT_EQ(RedBarColours(8), (std::vector<std::string>{"1F0000", "3F0000", "5F0000", "7F0000",
                                                          "9E0000", "BE0000", "DE0000", "FE0000"}));
}

// One run and its output, split so that the closing tags can be read apart from the text. With
// both toggles off, colour tags nest and pile up in "end"; with one on, a colour change first
// closes the tag before it, so "end" stays short.
struct HtmlCase {
    const char* name;
    std::vector<std::string> characters;
    std::vector<std::string> colours;  // empty: sampled along the black-to-red bar
    bool bold;
    bool italic;
    std::string expected;  // what follows the opening tag up to the last character
    std::string end;       // what closes the tags still open
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// HtmlCase. Without it a failure would print the raw bytes of the struct instead of the case name.
void PrintTo(const HtmlCase& c, std::ostream* os) { *os << c.name; }

// Being empty, it makes the table test sample the red bar.
const std::vector<std::string> kNone;
// Four entries are enough for the cases that use it, which have two or three characters.
const std::vector<std::string> kSame(4, "123456");  // a blend between two equal colours

// clang-format off
const HtmlCase kHtmlCases[] = {
    {"WorkedExampleBoldOff", kWorkedExample, kNone, false, false,
     R"(<font color="1F0000">H<font color="3F0000">i<br><font color="9E0000">a &nbsp<font color="FE0000">b)",
     "</font></font></font></font></font>"},
    {"WorkedExampleBoldOn", kWorkedExample, kNone, true, false,
     R"(<font color="1F0000"><b>H</b></font><font color="3F0000"><b>i<br></b></font><font color="9E0000"><b>a &nbsp</b></font><font color="FE0000"><b>b)",
     "</b></font></font>"},
    {"ItalicOnClosesItalicAlone", {"a", "b"}, kNone, false, true,
     R"(<font color="7F0000"><i>a</i></font><font color="FE0000"><i>b)",
     "</i></font></font>"},
    {"ItalicAndBoldOpenItalicFirstAndCloseItFirst", {"a", "b", "c"}, kNone, true, true,
     R"(<font color="540000"><i><b>a</i></b></font><font color="A90000"><i><b>b</i></b></font><font color="FE0000"><i><b>c)",
     "</b></i></font></font>"},
    {"TwoSelectedSpaces", {" ", " "}, kNone, false, false, " &nbsp",
     "</font>"},
    {"ThreeSpacesAreASpaceAndTwoNbsp", {" ", " ", " "}, kNone, false, false, " &nbsp&nbsp",
     "</font>"},
    {"LoneTab", {"\t"}, kNone, false, false, kTab,
     "</font>"},
    {"TabBetweenLettersTakesNoTag", {"a", "\t", "b"}, kNone, true, false,
     R"(<font color="540000"><b>a)" + kTab + R"(</b></font><font color="FE0000"><b>b)",
     "</b></font></font>"},
    {"SpaceAfterATabIsPlain", {" ", "\t", " "}, kNone, false, false, " " + kTab + " ",
     "</font>"},
    {"SpaceAfterALineEndIsPlain", {" ", "\r", "\n", " "}, kNone, false, false, " <br> ",
     "</font>"},
    {"AmpersandIsAnEntityWithoutSemicolon", {"a", "&", "b"}, kNone, false, false,
     R"(<font color="540000">a<font color="A90000">&amp<font color="FE0000">b)",
     "</font></font></font></font>"},
    {"QuoteLessAndGreaterAreEntities", {"\"", "<", ">"}, kNone, false, false,
     R"(<font color="540000">&quot<font color="A90000">&lt<font color="FE0000">&gt)",
     "</font></font></font></font>"},
    {"ALoneLineFeedIsABreakLikeACarriageReturn", {"\n"}, kNone, false, false, "<br>",
     "</font>"},
    {"LineFeedLineEndsAreBreaks", {"a", "\n", "b"}, kNone, false, false,
     R"(<font color="540000">a<br><font color="FE0000">b)", "</font></font></font>"},
    {"CharactersHtmlForbidsAreLeftOutAndAFormFeedIsKept",
     {"a", std::string(1, '\0'), "\x01", "\x7F", "\u0085", "\uFDD0", "\uFDEF", "\uFFFF", "\f"},
     kNone, false, false, R"(<font color="1C0000">a<font color="FE0000">)" "\f",
     "</font></font></font>"},
    {"LoneCarriageReturnIsABreak", {"\r"}, kNone, true, true, "<br>",
     "</font>"},
    {"FirstChangeAfterLeadingSpacesClosesNothing", {" ", " ", "a", "b"}, kNone, true, false,
     R"( &nbsp<font color="BE0000"><b>a</b></font><font color="FE0000"><b>b)",
     "</b></font></font>"},
    {"FirstChangeAfterALineBreakClosesNothing", {"\r", "\n", "a"}, kNone, false, true,
     R"(<br><font color="FE0000"><i>a)",
     "</i></font></font>"},
    {"EqualColoursAfterALeadingSpaceWriteNoTag", {" ", "a", "b"}, kSame, true, false,
     " ab",
     "</font>"},
    {"EqualColoursAfterALeadingTabWriteNoTag", {"\t", "a"}, kSame, false, false,
     kTab + "a",
     "</font>"},
    {"EqualColoursAfterALeadingBreakWriteNoTag", {"\r", "\n", "a"}, kSame, false, false,
     "<br>a",
     "</font>"},
    {"ComparedWithThePositionBeforeNotTheLastTag", {"a", " ", "b"}, {"AA0000", "BB0000", "BB0000"},
     false, false, R"(<font color="AA0000">a b)",
     "</font></font>"},
    {"CharactersSharingAColumnAreBare", {"a", "b", "c"}, {"010000", "010000", "020000"}, true,
     false, R"(<font color="010000"><b>ab</b></font><font color="020000"><b>c)",
     "</b></font></font>"},
    {"EmojiAndCombiningAccentAreEachOneCharacter", {"\U0001F600", "e\u0301"}, kNone, false, false,
     "<font color=\"7F0000\">\U0001F600<font color=\"FE0000\">e\u0301",
     "</font></font></font>"},
    {"SpaceWithACombiningMarkIsNotASpace", {" ", " \u0301"}, kNone, false, false,
     " <font color=\"FE0000\"> \u0301",
     "</font></font>"},
    {"HighLatinCharacterIsItself", {"\u00E9"}, kNone, false, false,
     "<font color=\"FE0000\">\u00E9",
     "</font></font>"},
    {"InOneColourEveryByteStillTakesItsRule",
     {"a", "\xE9", "&", "\x01", " ", " ", "\n", "b"}, std::vector<std::string>(8, "123456"), false,
     false, "<font color=\"123456\">a\xE9&amp &nbsp<br>b",
     "</font></font>"},
};
// clang-format on

class ShadedHtmlTest : public ::testing::TestWithParam<HtmlCase> {};

// The table shows when a colour tag is due: at a visible character whose colour differs from that
// of the position just before it. With colours AA0000, BB0000, BB0000 for "a", space, "b", the
// space changes colour but takes no tag, and "b" equals the space before it, so the whole text
// stays in AA0000.
TEST_P(ShadedHtmlTest, WritesTheExpectedHtml) {
    const HtmlCase& c = GetParam();
    const std::vector<std::string> colours =
        c.colours.empty() ? RedBarColours(c.characters.size()) : c.colours;
    EXPECT_EQ(Build(c.characters, colours, c.bold, c.italic), kOpening + c.expected + c.end);
}

// The case name becomes part of the test name, so it must be unique in the table and consist of
// letters, digits or underscores; GoogleTest rejects others when it registers the tests.
INSTANTIATE_TEST_SUITE_P(ShadedHtml, ShadedHtmlTest, ::testing::ValuesIn(kHtmlCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A toggle switched during a run shapes the tags from the next colour change on, while the
// tags opened before stay as they are: the end closes what a browser still holds open.
TEST(ShadedHtml, EndClosesWhatIsReallyOpenWhenTheTogglesChangeDuringARun) {
    // Carries toggles for each character, which Build can't do.
    struct Step {
        const char* character;
        const char* colour;
        bool bold;
        bool italic;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        std::string expected;  // after the opening tag
    };
    // The tags written at a colour change follow the toggles of the new character, not those of
    // the tag being left, which is why a closing italic can appear where none was opened. The end
    // follows the real nesting instead. In the first case the outer font, the AA0000 font, the
    // bold and the BB0000 font are open, and they close in reverse order.
    const Case cases[] = {
        {"bold switched off leaves its tag open inside the next colour",
         {{"a", "AA0000", true, false}, {"b", "BB0000", false, false}},
         R"(<font color="AA0000"><b>a<font color="BB0000">b</font></b></font></font>)"},
        {"italic switched on closes no italic that was never opened",
         {{"a", "AA0000", false, false}, {"b", "BB0000", false, true}},
         R"(<font color="AA0000">a</i></font><font color="BB0000"><i>b</i></font></font>)"},
        // The "</font>" closes the bold inside it too, and a browser opens the bold again
        // before the next colour tag.
        {"bold closed out of order is reopened outside the next colour",
         {{"a", "AA0000", true, false}, {"b", "BB0000", false, true}},
         R"(<font color="AA0000"><b>a</i></font><font color="BB0000"><i>b</i></font></b></font>)"},
        {"bold switched on closes the colour left open",
         {{"a", "AA0000", false, false},
          {"b", "BB0000", false, false},
          {"c", "CC0000", true, false}},
         R"(<font color="AA0000">a<font color="BB0000">b</b></font><font color="CC0000"><b>c</b></font></font></font>)"},
    };
    for (const Case& c : cases) {
        ShadedHtmlBuilder builder;
        builder.Begin("Times New Roman", 3);
        for (const Step& step : c.steps)
            builder.AddCharacter(step.character, step.colour, step.bold, step.italic);
        EXPECT_EQ(builder.Finish(), kOpening + c.expected) << c.name;
    }
}

// Each colour change leaves at most its own tags open, so the end grows with the changes alone.
TEST(ShadedHtml, EndHasOneCloseForEachTagStillOpen) {
    // 300 characters on 255 columns give 255 colour tags, and the outer tag makes 256 to close.
    const std::vector<std::string> characters(300, "x");
    const std::string html = Build(characters, RedBarColours(300), false, false);
    // Each closing tag is 7 characters, so the last 1792 must be nothing but closing tags. If the
    // output were shorter than that, the subtraction would wrap round and substr would throw,
    // which also fails the test.
    EXPECT_EQ(html.substr(html.size() - 256 * 7), [] {
        std::string end;
        for (int i = 0; i < 256; ++i) end += "</font>";
        return end;
    }());
    // The character before them belongs to the text, so there is no 257th closing tag.
    EXPECT_EQ(html[html.size() - 256 * 7 - 1], 'x');
}

// Counts overlapping matches too, as the search resumes one character after the last hit; the
// parts searched for here can't overlap themselves.
std::size_t Count(const std::string& text, std::string_view part) {
    std::size_t count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

TEST(ShadedHtml, BeyondAColumnPerCharacterOnlyEachNewColumnTakesATag) {
    const std::vector<std::string> characters(300, "x");
    const std::string html = Build(characters, RedBarColours(300), false, false);
    // A reverse search limited to position 0 is a test for a prefix. The first of 300 characters
    // falls on column 0, since 254 / 300 is below 1, and black still takes a tag: having no colour
    // yet must not count as being black.
    EXPECT_EQ(html.rfind(kOpening + R"(<font color="000000">x)", 0), 0u);
    // The outer tag isn't counted, because its first attribute is the face.
    EXPECT_EQ(Count(html, "<font color="), 255u);  // columns 0 to 254, each once
    // No tag contains an "x", so this counts the text alone and shows that characters without a
    // tag of their own are still written.
    EXPECT_EQ(Count(html, "x"), 300u);
}

TEST(ShadedHtml, BeginStartsAfresh) {
    ShadedHtmlBuilder builder;
    builder.Begin("Arial", 3);
    builder.AddCharacter("a", "FE0000", true, false);
    // Ends the first run on a space with a bold colour tag open, so that there is state to carry
    // over if Begin fails to clear it.
    builder.AddCharacter(" ", "FE0000", true, false);
    EXPECT_EQ(builder.Finish(),
              R"(<font face="Arial" size=3><font color="FE0000"><b>a </b></font></font>)");

    // Neither the space, the colour nor the tag written before carries over.
    builder.Begin("Arial", 3);
    // A remembered space would turn this one into a no-break space.
    builder.AddCharacter(" ", "000000", true, false);
    // A remembered tag would put a closing bold and font before this one.
    builder.AddCharacter("b", "FE0000", true, false);
    EXPECT_EQ(builder.Finish(),
              R"(<font face="Arial" size=3> <font color="FE0000"><b>b</b></font></font>)");
}

TEST(ShadedHtml, OutputIsOneLineWhateverTheText) {
    // Line ends could get in through the text or through the face, so both hold some: in the text
    // they become breaks, in the face they are dropped.
    const std::vector<std::string> characters = {"a", "\r", "\n", "\r", "\n", "b", "\n"};
    const std::string html =
        Build(characters, RedBarColours(characters.size()), false, false, "Line\r\nFace", 3);
    EXPECT_EQ(html.find_first_of("\r\n"), std::string::npos) << html;
}

TEST(ShadedHtml, OpeningTagCarriesTheFaceAndSizeTexts) {
    struct Case {
        const char* name;
        std::string face;
        double size;
        std::string expected;
    };
    // Finish straight after Begin gives just the outer pair of tags, which leaves the attributes
    // alone to compare.
    const Case cases[] = {
        {"empty face and no size", "", 0, R"(<font face="" size=0></font>)"},
        {"fraction", "Arial", 1.5, R"(<font face="Arial" size=1.5></font>)"},
        {"negative", "Arial", -2, R"(<font face="Arial" size=-2></font>)"},
        {"infinite", "Arial", kInf, R"(<font face="Arial" size=1000000000000000></font>)"},
        {"quote in the face", "My \"Font\"", 3,
         R"(<font face="My &quot;Font&quot;" size=3></font>)"},
        {"tag end in the face", "a>b", 3, R"(<font face="a&gt;b" size=3></font>)"},
    };
    for (const Case& c : cases) {
        ShadedHtmlBuilder builder;
        builder.Begin(c.face, c.size);
        EXPECT_EQ(builder.Finish(), c.expected) << c.name;
    }
}

TEST(HtmlSizeText, WritesADecimalNumber) {
    struct Case {
        const char* name;
        double size;
        std::string expected;
    };
    // Covers the clamp at 1e15 from both sides and both signs. Doubles just below the limit are
    // 0.125 apart, so 999999999999999.5 is exact and must keep its fraction, while 1e300 and
    // infinity give the limit itself.
    const Case cases[] = {
        {"list item", 3, "3"},
        {"zero", 0, "0"},
        {"negative zero", -0.0, "0"},
        {"negative whole", -2, "-2"},
        {"largest list item", 7, "7"},
        {"fraction", 1.5, "1.5"},
        {"negative fraction", -0.25, "-0.25"},
        {"fraction without exact binary form", 0.1, "0.1"},
        {"fraction near the limit", 999999999999999.5, "999999999999999.5"},
        {"whole up to the limit", 123456789012345, "123456789012345"},
        {"limit", 1e15, "1000000000000000"},
        {"huge", 1e300, "1000000000000000"},
        {"negative huge", -1e20, "-1000000000000000"},
        {"infinite", kInf, "1000000000000000"},
        {"negative infinite", -kInf, "-1000000000000000"},
        {"not a number", kNaN, "0"},
    };
    for (const Case& c : cases) EXPECT_EQ(HtmlSizeText(c.size), c.expected) << c.name;
}

// Accepts an optional minus, digits and at most one point that has a digit on each side. "1e-07",
// ".5" and "5." all fail.
bool IsPlainDecimal(const std::string& text) {
    const std::size_t start = !text.empty() && text[0] == '-' ? 1 : 0;
    // Rejects an empty text and a lone minus; the call to back() below needs a text that isn't
    // empty.
    if (start == text.size()) return false;
    return text.find_first_not_of("0123456789.", start) == std::string::npos &&
           Count(text, ".") <= 1 && text[start] != '.' && text.back() != '.';
}

TEST(HtmlSizeText, FractionsReadBackAsTheSameValueWithoutExponent) {
    // Includes the next double above 3, which needs many digits, and the smallest subnormal and
    // normal doubles, which need over 300 decimal places when no exponent is allowed.
    const double sizes[] = {1.5,
                            -1.5,
                            2.0 / 3,
                            1e-7,
                            std::nextafter(3.0, 4.0),
                            5e-324,
                            -5e-324,
                            2.2250738585072014e-308,
                            12345.678};
    for (double size : sizes) {
        const std::string text = HtmlSizeText(size);
        EXPECT_TRUE(IsPlainDecimal(text)) << text;
        // from_chars leaves the value untouched when it fails, and no size in the list is 0, so a
        // failed parse shows up as a mismatch.
        double back = 0;
        // Also reads exponents and stops quietly at the first character it can't use, so the check
        // for a plain decimal above is needed as well.
        std::from_chars(text.data(), text.data() + text.size(), back);
        // Compares exactly, without a tolerance: the text must hold enough digits to give back the
        // same double.
        EXPECT_EQ(back, size) << text;
    }
}

TEST(HtmlFaceText, KeepsOrdinaryFacesAndDefusesWhatWouldBreakTheTag) {
    struct Case {
        const char* name;
        std::string face;
        std::string expected;
    };
    // Markup characters are escaped and controls are removed. Neighbours in UTF-8 mark the
    // borders: U+0085 goes but U+00A0 stays, though both start with byte C2, and U+2028 goes but
    // U+2026 stays, though both start with E2 80. The literal with \x01 is split because a "c"
    // right after it would be read as another hex digit.
    const Case cases[] = {
        {"ordinary", "Times New Roman", "Times New Roman"},
        {"empty", "", ""},
        {"family list", "Arial, Helvetica, sans-serif", "Arial, Helvetica, sans-serif"},
        {"accented", "D\u00E9j\u00E0 Vu Sans", "D\u00E9j\u00E0 Vu Sans"},
        {"other script", "\u6587\u6CC9\u9A7F", "\u6587\u6CC9\u9A7F"},
        {"no-break space kept", "a\u00A0b", "a\u00A0b"},
        {"double quote", "My \"Font\"", "My &quot;Font&quot;"},
        {"greater than", "a>b", "a&gt;b"},
        {"less than and ampersand", "a<b&c", "a&lt;b&amp;c"},
        {"entity typed as text reads back as typed", "a&quot;", "a&amp;quot;"},
        {"line end", "Line\r\nFace", "LineFace"},
        {"tab and other controls",
         "a\tb\x01"
         "c\x7F",
         "abc"},
        {"C1 control", "a\u0085b\u009Fc", "abc"},
        {"line and paragraph separators", "a\u2028b\u2029c", "abc"},
        {"other punctuation after E2 80 kept", "a\u2026b", "a\u2026b"},
    };
    for (const Case& c : cases) EXPECT_EQ(HtmlFaceText(c.face), c.expected) << c.name;
}

}  // namespace
