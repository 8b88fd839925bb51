#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/html_open_elements.h"

namespace engine {

// The HTML5 form of a shaded text: one outer <span> with the face (font-family), the size (its
// CSS keyword) and, when every character has them, bold and italic; inside it one
// <span style="color:#RRGGBB"> per run of characters shown alike. It is written from what the
// <font> form shows, character by character, so that a browser shows both alike.
class WebHtmlWriter {
public:
    // `face` as the <font> form's face attribute reads back, `size` as its size attribute.
    void Begin(std::string_view face, std::string_view size);
    // Appends HTML text (characters, entities with semicolons, "<br>") in the style it shows.
    void Add(std::string_view html, const HtmlOpenElements::Style& style);
    std::string Finish();

private:
    struct Run {
        HtmlOpenElements::Style style;
        std::string html;
    };
    std::string outerStyle(bool bold, bool italic) const;

    std::string family_;  // a CSS font-family value, empty when the face names none
    std::string size_;    // a CSS font-size keyword, empty when the size gives none
    std::vector<Run> runs_;
};

// A text for a double-quoted attribute value: "&", "<", ">" and the double quote as entities.
std::string AttributeText(std::string_view text);

}  // namespace engine
