/*
 * Checks the span-based forms of ShadedHtmlBuilder, Web and Gradient, and the two helpers that
 * turn a font tag's attributes into CSS. LegacyFontSizeKeyword maps a size text to a keyword and
 * CssFontFamily accepts or refuses a face; their results reappear in the style of the outer span.
 * BuildWeb takes a list of steps through Begin, AddCharacter and Finish, and the result is
 * compared with a full literal. The Web cases expect what a browser would show for the font form,
 * including its tags left open, rather than a plain reading of the toggles.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/css_font.h"
#include "engine/shaded_html.h"

namespace {

using engine::CssFontFamily;
using engine::HtmlForm;
using engine::LegacyFontSizeKeyword;
using engine::ShadedHtmlBuilder;

TEST(LegacyFontSizeKeyword, FollowsTheRulesForALegacyFontSize) {
    struct Case {
        const char* size;
        // Empty when the text holds no digits to read, as with a lone minus.
        std::optional<std::string_view> keyword;
    };
    // An unsigned number is held to 1 to 7, and a signed one is added to 3 first, so "-1" means 2,
    // small. Reading stops at the point: "1.5" is 1, and "-0.25" is 3 minus 0, medium. Digits
    // above 2147483647 count as 0, which is why "2147483648" gives x-small, yet "-2147483648"
    // gives medium.
    const Case cases[] = {
        {"1", "x-small"},
        {"2", "small"},
        {"3", "medium"},
        {"4", "large"},
        {"5", "x-large"},
        {"6", "xx-large"},
        {"7", "xxx-large"},
        {"0", "x-small"},
        {"8", "xxx-large"},
        {"-2", "x-small"},
        {"-1", "small"},
        {"+1", "large"},
        {"-0.25", "medium"},
        {"1.5", "x-small"},
        {"0.1", "x-small"},
        {"1000000000000000", "x-small"},
        {"2147483647", "xxx-large"},
        {"2147483648", "x-small"},
        {"-2147483647", "x-small"},
        {"-2147483648", "medium"},
        {"-1000000000000000", "medium"},
        {" 4", "large"},
        {"", std::nullopt},
        {"-", std::nullopt},
        {"x", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(LegacyFontSizeKeyword(c.size), c.keyword) << c.size;
}

TEST(CssFontFamily, TakesAFamilyListAndNothingElse) {
    struct Case {
        const char* face;
        bool isList;
    };
    // A keyword such as inherit is refused when it is a whole entry of the list, but accepted as
    // one word of a longer name. A comma inside quotes doesn't split the list, an unquoted name
    // can't start with a digit, and one bad entry refuses the whole face.
    const Case cases[] = {
        {"Times New Roman", true},
        {"Georgia, serif", true},
        {"\"Comic Sans MS\", x", true},
        {"'a,b'", true},
        {"-apple-system", true},
        {"Font /* c */, serif", true},
        {"inherit Sans", true},
        {"", false},
        {"  ", false},
        {"Arial;", false},
        {"Arial; color: red", false},
        {"3D Font", false},
        {"Arial,", false},
        {", Arial", false},
        {"a(b)", false},
        {"inherit", false},
        {"Arial, initial", false},
        {"\"A\" B", false},
        {"Arial !important", false},
        {"My \"Font\"", false},
    };
    for (const Case& c : cases) {
        const std::optional<std::string> family = CssFontFamily(c.face);
        EXPECT_EQ(family.has_value(), c.isList) << c.face;
        // Reading an empty optional is undefined, so the text is compared just for accepted faces.
        if (family) {
            // An accepted list comes back as it was typed, with its quotes and CSS comments in
            // place.
            EXPECT_EQ(*family, c.face);
        }
    }
}

// The character is a std::string so that it can hold a null byte, which a C string would end at.
// The toggles default to off, so a case names them where they matter.
struct Step {
    std::string character;
    const char* colour;
    bool bold = false;
    bool italic = false;
};

// The default size of 3 is what shows up as "medium" in the expected styles.
std::string BuildWeb(const std::vector<Step>& steps, const char* face = "Times New Roman",
                     double size = 3, HtmlForm form = HtmlForm::Web) {
    ShadedHtmlBuilder builder;
    builder.Begin(face, size, form);
    for (const Step& step : steps)
        builder.AddCharacter(step.character, step.colour, step.bold, step.italic);
    return builder.Finish();
}

TEST(ShadedWebHtml, WritesSpansThatShowWhatTheFontFormShows) {
    struct Case {
        const char* name;
        std::vector<Step> steps;
        std::string expected;
    };
    const std::string outer = R"(<span style="font-size:medium;font-family:Times New Roman">)";
    // Spaces stay in the span before them even when their colour differs, and a new span starts at
    // the next visible character in another colour. Bold goes on the outer span when the whole
    // text shows bold. That includes the case where it is switched off after "a": the font form
    // leaves its bold tag open there, so "b" shows bold too. After leading spaces it goes on the
    // inner span instead.
    const Case cases[] = {
        {"one span per run of one colour, entities with semicolons",
         {{"a", "1F0000"}, {"&", "1F0000"}, {" ", "3F0000"}, {" ", "3F0000"}, {"b", "FE0000"}},
         outer + R"(<span style="color:#1F0000">a&amp; &nbsp;</span>)" +
             R"(<span style="color:#FE0000">b</span></span>)"},
        {"bold and italic throughout go on the outer span",
         {{"a", "1F0000", true, true}, {"b", "FE0000", true, true}},
         R"(<span style="font-size:medium;font-weight:bolder;font-style:italic;font-family:Times New Roman">)"
         R"(<span style="color:#1F0000">a</span><span style="color:#FE0000">b</span></span>)"},
        {"leading spaces and breaks before the first colour take no colour and no bold",
         {{" ", "1F0000", true},
          {"\r", "2F0000", true},
          {"\n", "3F0000", true},
          {"\n", "4F0000", true},
          {"a", "FE0000", true}},
         outer + R"( <br><br><span style="color:#FE0000;font-weight:bolder">a</span></span>)"},
        {"bold switched off stays shown where the font form left it open",
         {{"a", "AA0000", true}, {"b", "BB0000"}},
         R"(<span style="font-size:medium;font-weight:bolder;font-family:Times New Roman">)"
         R"(<span style="color:#AA0000">a</span><span style="color:#BB0000">b</span></span>)"},
        {"tab and characters that HTML forbids",
         {{"\t", "AA0000"}, {std::string(1, '\0'), "BB0000"}, {"<", "CC0000"}},
         outer + R"(&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;<span style="color:#CC0000">&lt;</span></span>)"},
    };
    for (const Case& c : cases) EXPECT_EQ(BuildWeb(c.steps), c.expected) << c.name;
}

TEST(ShadedWebHtml, FaceAndSizeAreWrittenAsTheFontFormsAttributesReadBack) {
    struct Case {
        const char* face;
        double size;
        std::string expected;
    };
    // Each size passes through its font-tag text first: 0 and -2 give x-small, and so does 1e300,
    // whose text is 1000000000000000 and too large for the legacy rules. A face that is no family
    // list leaves font-family out, so its "color: red" can't become a declaration. Quotes are
    // escaped because the style sits in double quotes.
    const Case cases[] = {
        {"\"Comic Sans\", serif", 0,
         R"(<span style="font-size:x-small;font-family:&quot;Comic Sans&quot;, serif"></span>)"},
        {"Arial; color: red", -2, R"(<span style="font-size:x-small"></span>)"},
        {"Line\r\nFace", 1e300, R"(<span style="font-size:x-small;font-family:LineFace"></span>)"},
    };
    // With no steps the output is the outer span alone.
    for (const Case& c : cases) EXPECT_EQ(BuildWeb({}, c.face, c.size), c.expected) << c.face;
}

// The gradient runs from the first character's colour to the last one's; the colour is the
// middle character's (the earlier of two middles), line breaks not counted.
TEST(ShadedGradientHtml, WritesTheTextWholeInOneElementFilledWithItsGradient) {
    // The arguments are middle, first, last, which isn't text order. The transparent fill lets the
    // clipped background show through the letters; a program that ignores that fill paints them in
    // the plain colour instead.
    const auto Gradient = [](const char* middle, const char* first, const char* last) {
        return std::string("color:#") + middle + ";background:linear-gradient(to right, #" + first +
               ", #" + last +
               ");-webkit-background-clip:text;background-clip:text;-webkit-text-fill-color:"
               "transparent;";
    };
    // Written without a semicolon at the end, as it comes last in the style.
    const std::string font = "font-size:medium;font-family:Times New Roman";
    struct Case {
        const char* name;
        std::vector<Step> steps;
        const char* face;
        std::string expected;
    };
    // In the second case the break is skipped, leaving a, b, c, d, and the earlier middle is "b",
    // BB0000. Spaces and tabs do count: of the five characters in the third case the middle one is
    // the first space, AB0000. Bold or italic needs every character to have it, since there are no
    // inner spans to carry it for a part. With breaks alone there is no colour to take, so the
    // style holds just the font.
    const Case cases[] = {
        {"one character",
         {{"a", "123456"}},
         "Times New Roman",
         R"(<span style=")" + Gradient("123456", "123456", "123456") + font + R"(">a</span>)"},
        {"the earlier of two middles, a break not counted",
         {{"a", "AA0000"}, {"b", "BB0000"}, {"\r", "C00000"}, {"c", "CC0000"}, {"d", "DD0000"}},
         "Times New Roman",
         R"(<span style=")" + Gradient("BB0000", "AA0000", "DD0000") + font +
             R"(">ab<br>cd</span>)"},
        {"the entities, spaces and tab of the HTML5 form",
         {{"<", "AA0000"}, {"\t", "AA0000"}, {" ", "AB0000"}, {" ", "AC0000"}, {"&", "AD0000"}},
         "Times New Roman",
         R"(<span style=")" + Gradient("AB0000", "AA0000", "AD0000") + font +
             R"(">&lt;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp; &nbsp;&amp;</span>)"},
        {"bold and italic when every character has them",
         {{"a", "AA0000", true, true}, {"b", "BB0000", true, true}},
         "Times New Roman",
         R"(<span style=")" + Gradient("AA0000", "AA0000", "BB0000") +
             "font-size:medium;font-weight:bolder;font-style:italic;font-family:Times New Roman"
             R"(">ab</span>)"},
        {"no bold when one character has none",
         {{"a", "AA0000", true}, {"b", "BB0000"}},
         "Times New Roman",
         R"(<span style=")" + Gradient("AA0000", "AA0000", "BB0000") + font + R"(">ab</span>)"},
        {"line breaks alone take no colour",
         {{"\r", "AA0000"}, {"\n", "BB0000"}, {"\n", "CC0000"}},
         "Times New Roman",
         R"(<span style=")" + font + R"("><br><br></span>)"},
        {"a face that is no family list names none",
         {{"\"", "AA0000"}},
         "Arial; color: red",
         R"(<span style=")" + Gradient("AA0000", "AA0000", "AA0000") +
             R"(font-size:medium">&quot;</span>)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BuildWeb(c.steps, c.face, 3, HtmlForm::Gradient), c.expected) << c.name;
}

}  // namespace
