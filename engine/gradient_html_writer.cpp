/*
 * Gathers the characters' markup first and builds the opening tag only in End, because its style
 * depends on the whole text: the middle and last colours, and whether every character was bold or
 * italic.
 */
#include "engine/gradient_html_writer.h"

#include <algorithm>

#include "engine/html_text.h"

namespace engine {

GradientHtmlWriter::GradientHtmlWriter(std::string_view face, std::string_view sizeText)
    : font_(face, sizeText) {}

void GradientHtmlWriter::Add(std::string_view html, std::size_t characters) {
    text_ += html;
    characters_ += characters;
}

// Only a change of colour is kept, so a long text holds a few hundred entries at most.
void GradientHtmlWriter::Character(const HtmlCharacter& character) {
    // handed_ has not yet counted this character, so here it is the character's index from zero.
    if (colours_.empty() || colours_.back().colour != character.colour)
        colours_.push_back({handed_, std::string(character.colour)});
    ++handed_;
    allBold_ = allBold_ && character.bold;
    allItalic_ = allItalic_ && character.italic;
    const WebText text = WebTextOf(character);
    Add(text.html, text.characters);
}

void GradientHtmlWriter::LineBreak() { Add("<br>", 4); }

std::string GradientHtmlWriter::style() const {
    const bool anyCharacter = !colours_.empty();
    std::string style;
    if (anyCharacter) {
        const std::size_t middle = (handed_ - 1) / 2;
        // Finds the first entry that starts after the middle, then steps back one. With changes at
        // 0, 3 and 7 among 10 characters, the middle is 9 / 2 = 4 and the entry at 3 is taken. The
        // first entry starts at 0, so there is one to step back to.
        const auto at = std::upper_bound(colours_.begin(), colours_.end(), middle,
                                         [](std::size_t character, const ColourFrom& from) {
                                             return character < from.character;
                                         });
        style = "color:#" + std::prev(at)->colour + ";background:linear-gradient(to right, #" +
                colours_.front().colour + ", #" + colours_.back().colour +
                ");-webkit-background-clip:text;background-clip:text;"
                "-webkit-text-fill-color:transparent";
    }
    // Both flags start true, so without anyCharacter an empty text would count as bold and italic.
    const std::string font =
        font_.declarations(anyCharacter && allBold_, anyCharacter && allItalic_);
    if (!style.empty() && !font.empty()) style += ';';
    return style + font;
}

std::string GradientHtmlWriter::End() {
    std::string html = "<span style=\"" + AttributeText(style()) + "\">";
    // The 7 is the closing tag's length; text_ was counted as it was added.
    characters_ += CodePoints(html) + 7;
    html += text_;
    html += "</span>";
    text_.clear();
    colours_.clear();
    handed_ = 0;
    return html;
}

}  // namespace engine
