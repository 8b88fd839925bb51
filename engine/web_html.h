#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/font_tags.h"
#include "engine/html_writer.h"

namespace engine {

// A character as the HTML5 forms write it, and how many characters of HTML that is: an entity
// with its semicolon for a double quote, "<", ">" and "&", a space after a space as "&nbsp;", a
// tab as five, any other character as itself.
struct WebText {
    std::string_view html;
    std::size_t characters;
};
WebText WebTextOf(const HtmlCharacter& character);

// The face and size of the HTML5 forms as CSS declarations, and bold and italic when asked:
// "font-size:KEYWORD;font-weight:bolder;font-style:italic;font-family:FAMILY", each only where
// it applies (see WebHtmlWriter), the family last, so that nothing in it can reach another
// declaration.
class WebFontStyle {
public:
    // `face` and `sizeText` as given to the font form, whose attributes a browser reads back.
    WebFontStyle(std::string_view face, std::string_view sizeText);
    std::string declarations(bool bold, bool italic) const;

private:
    std::string family_;  // a CSS font-family value, empty when the face names none
    std::string size_;    // a CSS font-size keyword, empty when the size gives none
};

// The HTML5 form of a shaded text: one outer <span> with the face (font-family), the size (its
// CSS keyword) and, when every character has them, bold and italic; inside it one
// <span style="color:#RRGGBB"> per run of characters shown alike. Each character is shown as
// the font form's tags show it (FontTags), so that a browser shows both alike. Characters are
// written by WebTextOf.
class WebHtmlWriter final : public HtmlWriter {
public:
    // `face` and `sizeText` as given to the font form, whose attributes a browser reads back.
    WebHtmlWriter(std::string_view face, std::string_view sizeText);

    void Character(const HtmlCharacter& character) override;
    void LineBreak() override;
    std::string End() override;

private:
    struct Run {
        HtmlOpenElements::Style style;
        std::string html;
    };
    // Appends HTML text in the style it shows, `characters` of them.
    void Add(std::string_view html, std::size_t characters);

    FontTags tags_;
    WebFontStyle font_;
    std::vector<Run> runs_;
};

}  // namespace engine
