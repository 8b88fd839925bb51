#include "engine/shaded_html.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <system_error>
#include <utility>

namespace engine {

namespace {

constexpr std::string_view kSpace = " ";
constexpr std::string_view kNbsp = "&nbsp";
constexpr std::string_view kTabText = "&nbsp&nbsp&nbsp&nbsp&nbsp";
constexpr std::string_view kWebNbsp = "&nbsp;";
constexpr std::string_view kWebTabText = "&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;";
constexpr std::string_view kBreak = "<br>";

// The text a character stands for in the colour step; a character without an entity is itself.
// Only single-byte characters have one, so the longer ones need no comparison.
std::string_view EntityOf(std::string_view character) {
    if (character.size() != 1) return character;
    switch (character[0]) {
        case '"': return "&quot";
        case '<': return "&lt";
        case '>': return "&gt";
        case '&': return "&amp";
        default: return character;
    }
}

// The same with the semicolon that HTML5 asks for.
std::string_view WebEntityOf(std::string_view character) {
    if (character.size() != 1) return character;
    switch (character[0]) {
        case '"': return "&quot;";
        case '<': return "&lt;";
        case '>': return "&gt;";
        case '&': return "&amp;";
        default: return character;
    }
}

// A byte that starts no UTF-8 sequence is passed on as it is.
constexpr char32_t kNotDecoded = 0xFFFD;

// The byte length of the UTF-8 sequence at `at` (1 for a byte that starts none), and its code
// point.
std::size_t DecodeAt(std::string_view text, std::size_t at, char32_t& code) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
    const unsigned char lead = byte(0);
    const std::size_t length = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    if (length == 1 || at + length > text.size()) {
        code = lead < 0x80 ? lead : kNotDecoded;
        return 1;
    }
    code = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) {
            code = kNotDecoded;
            return 1;
        }
        code = (code << 6) | (byte(i) & 0x3F);
    }
    return length;
}

// HTML allows in text no NUL, no control other than tab, line feed, form feed and carriage
// return, and no noncharacter; a parser reports each, and shows them as nothing or as a box.
bool IsForbiddenInText(char32_t code) {
    if (code < 0x20) return code != '\t' && code != '\n' && code != '\f' && code != '\r';
    if (code >= 0x7F && code <= 0x9F) return true;
    return (code >= 0xFDD0 && code <= 0xFDEF) || (code & 0xFFFE) == 0xFFFE;
}

// The character without what HTML forbids in text; most often the character itself, then
// nothing is copied.
std::string_view WithoutForbidden(std::string_view character, std::string& kept) {
    // Most characters are one byte: a lone byte above 0x7F starts no sequence and is kept.
    if (character.size() == 1) {
        const auto byte = static_cast<unsigned char>(character[0]);
        return byte < 0x80 && IsForbiddenInText(byte) ? std::string_view() : character;
    }
    const auto forbiddenAt = [&](std::size_t at, std::size_t& length) {
        char32_t code = 0;
        length = DecodeAt(character, at, code);
        return IsForbiddenInText(code);
    };
    std::size_t at = 0;
    std::size_t length = 0;
    while (at < character.size() && !forbiddenAt(at, length)) at += length;
    if (at == character.size()) return character;
    kept.assign(character.substr(0, at));
    for (at += length; at < character.size(); at += length) {
        if (!forbiddenAt(at, length)) kept += character.substr(at, length);
    }
    return kept;
}

// The attribute form of a face character, with the semicolon an attribute value needs.
std::string_view FaceEntityOf(char c) {
    switch (c) {
        case '"': return "&quot;";
        case '<': return "&lt;";
        case '>': return "&gt;";
        case '&': return "&amp;";
        default: return {};
    }
}

bool IsSingleByteControl(unsigned char c) { return c < 0x20 || c == 0x7F; }

// The byte length of a control character or a line or paragraph separator starting at `at`
// in UTF-8, or 0 if none starts there.
std::size_t DroppedFaceLength(std::string_view face, std::size_t at) {
    const auto byte = [&](std::size_t i) {
        return at + i < face.size() ? static_cast<unsigned char>(face[at + i]) : 0;
    };
    if (IsSingleByteControl(byte(0))) return 1;
    if (byte(0) == 0xC2 && byte(1) >= 0x80 && byte(1) <= 0x9F) return 2;  // U+0080 to U+009F
    if (byte(0) == 0xE2 && byte(1) == 0x80 && (byte(2) == 0xA8 || byte(2) == 0xA9)) return 3;
    return 0;
}

}  // namespace

std::string HtmlSizeText(double size) {
    if (std::isnan(size)) return "0";
    const double value = std::clamp(size, -kHtmlSizeLimit, kHtmlSizeLimit);
    if (value == 0) return "0";  // also for negative zero
    // Fixed notation without a precision is the shortest that reads back as the same value.
    std::array<char, 400> digits;
    const auto result = std::to_chars(digits.data(), digits.data() + digits.size(), value,
                                      std::chars_format::fixed);
    if (result.ec != std::errc{}) return "0";  // the buffer holds every double's fixed form
    return std::string(digits.data(), result.ptr);
}

namespace {

// The face without the characters that would break the tag's line; as an attribute also with
// the characters that would end it as entities.
std::string CleanFace(std::string_view face, bool asAttribute) {
    std::string text;
    text.reserve(face.size());
    for (std::size_t i = 0; i < face.size();) {
        if (const std::size_t dropped = DroppedFaceLength(face, i); dropped > 0) {
            i += dropped;
            continue;
        }
        if (const std::string_view entity = FaceEntityOf(face[i]); asAttribute && !entity.empty()) {
            text += entity;
        } else {
            text += face[i];
        }
        ++i;
    }
    return text;
}

}  // namespace

std::string HtmlFaceText(std::string_view face) { return CleanFace(face, true); }

void ShadedHtmlBuilder::Begin(std::string_view face, double size, HtmlForm form) {
    form_ = form;
    output_.clear();
    open_.Clear();
    const std::string sizeText = HtmlSizeText(size);
    OpenTag(HtmlOpenElements::Tag::Font,
            "<font face=\"" + HtmlFaceText(face) + "\" size=" + sizeText + '>');
    // The web form names the face and the size as the font form's attributes read back.
    if (form_ == HtmlForm::Web) web_.Begin(CleanFace(face, false), sizeText);
    first_ = true;
    hasPrevious_ = false;
    previousColour_.clear();
    previousIsSpace_ = false;
    previousIsCarriageReturn_ = false;
}

namespace {

// The one byte of a single-byte character, or none (-1) for a longer or an empty one.
int SingleByte(std::string_view character) {
    return character.size() == 1 ? static_cast<unsigned char>(character[0]) : -1;
}

}  // namespace

void ShadedHtmlBuilder::AddAnyCharacter(std::string_view character, std::string_view colour,
                                        bool bold, bool italic) {
    std::string kept;
    const std::string_view allowed = WithoutForbidden(character, kept);
    const bool colourChanges = !hasPrevious_ || !SameColour(colour, previousColour_);
    const int byte = SingleByte(allowed);
    switch (byte) {
        case '\n':
            // A line feed ends a line of its own; after a carriage return it is part of that break.
            if (!previousIsCarriageReturn_) WriteText(kBreak, kBreak);
            break;
        case '\r': WriteText(kBreak, kBreak); break;
        case ' ':
            // A run of spaces keeps its width in HTML only as a space followed by "&nbsp"s. A
            // space shows no colour, so it never costs a tag; the next character takes the change.
            if (previousIsSpace_) {
                WriteText(kNbsp, kWebNbsp);
            } else {
                WriteText(kSpace, kSpace);
            }
            break;
        case '\t': WriteText(kTabText, kWebTabText); break;
        default:
            if (allowed.empty()) break;  // nothing that HTML may hold
            if (colourChanges) WriteColourChange(colour, bold, italic);
            WriteText(EntityOf(allowed), WebEntityOf(allowed));
    }
    // Every position counts for the next comparison, also one that wrote nothing or no tag.
    hasPrevious_ = true;
    if (colourChanges) previousColour_.assign(colour);
    previousIsSpace_ = byte == ' ';
    previousIsCarriageReturn_ = byte == '\r';
}

// The tags decide what the web form shows even when only the web form is written.
void ShadedHtmlBuilder::WriteText(std::string_view text, std::string_view webText) {
    open_.Text();
    if (form_ == HtmlForm::Font) {
        output_ += text;
    } else {
        web_.Add(webText, open_.Shown());
    }
}

void ShadedHtmlBuilder::OpenTag(HtmlOpenElements::Tag tag, std::string_view tagText,
                                std::string_view colour) {
    open_.Open(tag, tagText, colour);
    if (form_ == HtmlForm::Font) output_ += tagText;
}

void ShadedHtmlBuilder::CloseTag(HtmlOpenElements::Tag tag, std::string_view tagText) {
    open_.Close(tag);
    if (form_ == HtmlForm::Font) output_ += tagText;
}

void ShadedHtmlBuilder::WriteColourChange(std::string_view colour, bool bold, bool italic) {
    using Tag = HtmlOpenElements::Tag;
    // Without bold or italic the earlier colour tag is left open: the new one overrides it.
    if (!first_) {
        if (italic) CloseTag(Tag::Italic, "</i>");
        if (bold) CloseTag(Tag::Bold, "</b>");
        if (italic || bold) CloseTag(Tag::Font, "</font>");
    }
    OpenTag(Tag::Font, "<font color=\"" + std::string(colour) + "\">", colour);
    if (italic) OpenTag(Tag::Italic, "<i>");
    if (bold) OpenTag(Tag::Bold, "<b>");
    first_ = false;
}

std::string ShadedHtmlBuilder::Finish() {
    std::string html;
    if (form_ == HtmlForm::Font) {
        output_ += open_.CloseAll();
        html = std::move(output_);
    } else {
        html = web_.Finish();
    }
    output_.clear();  // a moved-from string holds no promise; leave the builder empty
    open_.Clear();
    return html;
}

}  // namespace engine
