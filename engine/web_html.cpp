/*
 * Turns a stream of characters and line breaks into HTML5 spans that look the way the font form's
 * tags would be shown. The tag tracker hears of each character or break first, then Add appends
 * its HTML to the last run, or to a new one when the shown style differs. Nothing is wrapped until
 * End, because only then is it known whether bold or italic covers every run and can move to the
 * outer span.
 */
#include "engine/web_html.h"

#include <algorithm>

#include "engine/css_font.h"
#include "engine/html_text.h"

namespace engine {

namespace {

constexpr std::string_view kNbsp = "&nbsp;";
constexpr std::string_view kTabText = "&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;";
constexpr std::string_view kSpanEnd = "</span>";

// <b> makes its text bolder than the text around it, not simply bold: inside a heading that is
// already bold it is bolder still.
constexpr std::string_view kBold = "font-weight:bolder";
constexpr std::string_view kItalic = "font-style:italic";

void AddDeclaration(std::string& style, std::string_view declaration) {
    if (!style.empty()) style += ';';
    style += declaration;
}

}  // namespace

WebText WebTextOf(const HtmlCharacter& character) {
    // The size is in bytes, so a character of several UTF-8 bytes skips these cases and counts as
    // 1 below.
    if (character.text.size() == 1) {
        const char c = character.text[0];
        if (c == ' ') {
            const std::string_view space = character.afterSpace ? kNbsp : " ";
            return {space, space.size()};
        }
        // Five entities of six characters each, so a tab counts as 30.
        if (c == '\t') return {kTabText, kTabText.size()};
        const std::string_view entity = HtmlEntity(c);
        if (!entity.empty()) return {entity, entity.size()};
    }
    return {character.text, 1};
}

WebFontStyle::WebFontStyle(std::string_view face, std::string_view sizeText)
    : family_(CssFontFamily(FaceOnOneLine(face)).value_or(std::string())),
      size_(LegacyFontSizeKeyword(sizeText).value_or(std::string_view())) {}

std::string WebFontStyle::declarations(bool bold, bool italic) const {
    std::string style;
    if (!size_.empty()) AddDeclaration(style, "font-size:" + size_);
    if (bold) AddDeclaration(style, kBold);
    if (italic) AddDeclaration(style, kItalic);
    if (!family_.empty()) AddDeclaration(style, "font-family:" + family_);
    return style;
}

WebHtmlWriter::WebHtmlWriter(std::string_view face, std::string_view sizeText)
    : font_(face, sizeText) {
    tags_.Begin("<font face=\"" + HtmlFaceText(face) + "\" size=" + std::string(sizeText) + '>');
}

void WebHtmlWriter::Add(std::string_view html, std::size_t characters) {
    if (runs_.empty() || tags_.ShownMayHaveChanged()) {
        const HtmlOpenElements::Style& style = tags_.Shown();
        if (runs_.empty() || !(runs_.back().style == style)) runs_.push_back({style, {}});
    }
    runs_.back().html += html;
    characters_ += characters;
    // Taken anew on each call, since push_back may move the runs and their strings.
    plain_ = &runs_.back().html;
}

void WebHtmlWriter::Character(const HtmlCharacter& character) {
    // Must come before Add, which reads the style that the tracker now shows.
    tags_.Before(character, nullptr);
    const WebText text = WebTextOf(character);
    Add(text.html, text.characters);
}

void WebHtmlWriter::LineBreak() {
    tags_.Text();
    Add("<br>", 4);
}

std::string WebHtmlWriter::End() {
    // False with no runs, so an empty text gets neither bold nor italic.
    const auto all = [&](bool HtmlOpenElements::Style::*flag) {
        return !runs_.empty() &&
               std::all_of(runs_.begin(), runs_.end(), [&](const Run& r) { return r.style.*flag; });
    };
    const bool allBold = all(&HtmlOpenElements::Style::bold);
    const bool allItalic = all(&HtmlOpenElements::Style::italic);
    std::string html =
        "<span style=\"" + AttributeText(font_.declarations(allBold, allItalic)) + "\">";
    // Counted in code points, as the font family may hold characters of several bytes.
    characters_ += CodePoints(html) + kSpanEnd.size();
    std::size_t length = html.size() + kSpanEnd.size();
    // The 40 is only an allowance for each run's span; a longer one makes the string grow.
    for (const Run& run : runs_) length += run.html.size() + 40;
    html.reserve(length);
    for (const Run& run : runs_) {
        std::string style;
        if (!run.style.colour.empty()) AddDeclaration(style, "color:#" + run.style.colour);
        // Left out when the outer span has it, since a nested "bolder" could add weight again.
        if (run.style.bold && !allBold) AddDeclaration(style, kBold);
        if (run.style.italic && !allItalic) AddDeclaration(style, kItalic);
        if (style.empty()) {
            html += run.html;
        } else {
            const std::size_t before = html.size();
            html += "<span style=\"";
            html += AttributeText(style);
            html += "\">";
            // For a run with only a colour such as FF0000, the opening tag is 28 characters and
            // the end tag 7, so 35 are added.
            characters_ += html.size() - before + kSpanEnd.size();
            html += run.html;
            html += kSpanEnd;
        }
    }
    html += kSpanEnd;
    runs_.clear();
    // The string it pointed to went with the runs.
    plain_ = nullptr;
    return html;
}

}  // namespace engine
