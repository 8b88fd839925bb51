/*
 * Gathers pieces of styled HTML into runs and writes them as nested spans. Begin sets the face and
 * size and drops old runs, Add extends the last run or opens another, and Finish puts what all
 * runs share on the outer span and only the rest on inner ones. Style values are escaped by
 * AttributeText on the way out, whereas the HTML given to Add goes in as it is.
 */
#include "engine/web_html.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/css_font.h"

namespace engine {

namespace {

// <b> makes its text bolder than the text around it, not simply bold: inside a heading that is
// already bold it is bolder still.
constexpr std::string_view kBold = "font-weight:bolder";
constexpr std::string_view kItalic = "font-style:italic";

void AddDeclaration(std::string& style, std::string_view declaration) {
    if (!style.empty()) style += ';';
    style += declaration;
}

}  // namespace

std::string AttributeText(std::string_view text) {
    std::string written;
    written.reserve(text.size());
    for (const char c : text) {
        switch (c) {
            case '&': written += "&amp;"; break;
            case '<': written += "&lt;"; break;
            case '>': written += "&gt;"; break;
            case '"': written += "&quot;"; break;
            default: written += c;
        }
    }
    return written;
}

void WebHtmlWriter::Begin(std::string_view face, std::string_view size) {
    // A face or size without a CSS form becomes an empty string, for which outerStyle writes no
    // declaration.
    family_ = CssFontFamily(face).value_or(std::string());
    size_ = std::string(LegacyFontSizeKeyword(size).value_or(std::string_view()));
    runs_.clear();
}

void WebHtmlWriter::Add(std::string_view html, const HtmlOpenElements::Style& style) {
    // Only the last run is compared, so bold, plain, bold makes three runs and the order of the
    // text is kept.
    if (runs_.empty() || !(runs_.back().style == style)) runs_.push_back({style, {}});
    runs_.back().html += html;
}

// The family comes last: nothing in it can then reach another declaration.
std::string WebHtmlWriter::outerStyle(bool bold, bool italic) const {
    std::string style;
    if (!size_.empty()) AddDeclaration(style, "font-size:" + size_);
    if (bold) AddDeclaration(style, kBold);
    if (italic) AddDeclaration(style, kItalic);
    if (!family_.empty()) AddDeclaration(style, "font-family:" + family_);
    return style;
}

std::string WebHtmlWriter::Finish() {
    const auto all = [&](bool HtmlOpenElements::Style::*flag) {
        // std::all_of is true for an empty range; without this test an empty text would be given
        // bold and italic.
        return !runs_.empty() &&
               std::all_of(runs_.begin(), runs_.end(), [&](const Run& r) { return r.style.*flag; });
    };
    const bool allBold = all(&HtmlOpenElements::Style::bold);
    const bool allItalic = all(&HtmlOpenElements::Style::italic);
    std::string html = "<span style=\"" + AttributeText(outerStyle(allBold, allItalic)) + "\">";
    for (const Run& run : runs_) {
        std::string style;
        if (!run.style.colour.empty()) AddDeclaration(style, "color:#" + run.style.colour);
        // "bolder" counts from the parent's weight, so repeating it inside an outer span that has
        // it could make the text heavier still.
        if (run.style.bold && !allBold) AddDeclaration(style, kBold);
        if (run.style.italic && !allItalic) AddDeclaration(style, kItalic);
        if (style.empty()) {
            html += run.html;
        } else {
            html += "<span style=\"" + AttributeText(style) + "\">" + run.html + "</span>";
        }
    }
    html += "</span>";
    runs_.clear();
    return html;
}

}  // namespace engine
