#include "engine/font_html_writer.h"

#include <utility>

#include "engine/html_text.h"

namespace engine {

namespace {

constexpr std::string_view kNbsp = "&nbsp";
constexpr std::string_view kTabText = "&nbsp&nbsp&nbsp&nbsp&nbsp";

}  // namespace

FontHtmlWriter::FontHtmlWriter(std::string_view face, std::string_view sizeText) {
    html_ = "<font face=\"" + HtmlFaceText(face) + "\" size=" + std::string(sizeText) + '>';
    characters_ = CodePoints(html_);
    tags_.Begin(html_);
    plain_ = &html_;
}

void FontHtmlWriter::Character(const HtmlCharacter& character) {
    const std::size_t before = html_.size();
    tags_.Before(character, &html_);
    characters_ += html_.size() - before;  // tags are ASCII
    if (character.text.size() == 1) {
        const char c = character.text[0];
        if (c == ' ') return Write(character.afterSpace ? kNbsp : " ");
        if (c == '\t') return Write(kTabText);
        const std::string_view entity = HtmlEntity(c);
        if (!entity.empty()) return Write(entity.substr(0, entity.size() - 1));
    }
    html_ += character.text;
    ++characters_;
}

void FontHtmlWriter::LineBreak() {
    tags_.Text();
    Write("<br>");
}

// Twice the text holds an ordinary text's entities, tabs and colour tags; room never touched
// costs no memory.
void FontHtmlWriter::Reserve(std::size_t textBytes) { html_.reserve(html_.size() + 2 * textBytes); }

std::string FontHtmlWriter::End() {
    Write(tags_.CloseAll());
    std::string html = std::move(html_);
    html_.clear();  // a moved-from string holds no promise
    return html;
}

}  // namespace engine
