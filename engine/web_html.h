#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/font_tags.h"
#include "engine/html_writer.h"

namespace engine {

// The HTML5 form of a shaded text: one outer <span> with the face (font-family), the size (its
// CSS keyword) and, when every character has them, bold and italic; inside it one
// <span style="color:#RRGGBB"> per run of characters shown alike. Each character is shown as
// the font form's tags show it (FontTags), so that a browser shows both alike. Entities carry
// their semicolons; a run of spaces is a space followed by "&nbsp;"s, a tab five "&nbsp;"s.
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
    std::string outerStyle(bool bold, bool italic) const;

    FontTags tags_;
    std::string family_;  // a CSS font-family value, empty when the face names none
    std::string size_;    // a CSS font-size keyword, empty when the size gives none
    std::vector<Run> runs_;
};

}  // namespace engine
