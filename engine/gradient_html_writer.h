#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/html_writer.h"
#include "engine/web_html.h"

namespace engine {

// The gradient form: the whole text in one <span>, so that it stays one text that a screen
// reader reads as words, filled with a linear gradient from the first character's colour to the
// last one's. The text is clipped out of the gradient (background-clip: text, with its -webkit-
// form, and a transparent fill), and `color` is the middle character's colour, so that a browser
// that cannot clip shows the text in one colour rather than not at all. Face, size, bold and
// italic are written as the HTML5 form's outer span writes them, bold and italic where every
// character has them; characters by WebTextOf, line ends as "<br>". Every character comes
// through Character, none as plain text, so that each one's colour is seen.
class GradientHtmlWriter final : public HtmlWriter {
public:
    // `face` and `sizeText` as given to the font form.
    GradientHtmlWriter(std::string_view face, std::string_view sizeText);

    void Character(const HtmlCharacter& character) override;
    void LineBreak() override;
    std::string End() override;

private:
    // Where the colour changes: the first character that has it, and the colour.
    struct ColourFrom {
        std::size_t character;
        std::string colour;
    };
    void Add(std::string_view html, std::size_t characters);
    std::string style() const;

    WebFontStyle font_;
    std::string text_;
    std::size_t handed_ = 0;  // characters handed on, line breaks not counted
    std::vector<ColourFrom> colours_;
    bool allBold_ = true;
    bool allItalic_ = true;
};

}  // namespace engine
