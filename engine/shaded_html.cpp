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

// The text a character stands for in the colour step; a character without an entity is itself.
std::string_view EntityOf(std::string_view character) {
    if (character == "\"") return "&quot";
    if (character == "<") return "&lt";
    if (character == ">") return "&gt";
    if (character == "&") return "&amp";
    return character;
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

std::string HtmlFaceText(std::string_view face) {
    std::string text;
    text.reserve(face.size());
    for (std::size_t i = 0; i < face.size();) {
        if (const std::size_t dropped = DroppedFaceLength(face, i); dropped > 0) {
            i += dropped;
            continue;
        }
        if (const std::string_view entity = FaceEntityOf(face[i]); !entity.empty()) {
            text += entity;
        } else {
            text += face[i];
        }
        ++i;
    }
    return text;
}

void ShadedHtmlBuilder::Begin(std::string_view face, double size) {
    output_.clear();
    output_ += "<font face=\"";
    output_ += HtmlFaceText(face);
    output_ += "\" size=";
    output_ += HtmlSizeText(size);
    output_ += '>';
    first_ = true;
    hasPrevious_ = false;
    previousColour_.clear();
    previousIsSpace_ = false;
}

void ShadedHtmlBuilder::AddCharacter(std::string_view character, std::string_view colour, bool bold,
                                     bool italic) {
    const bool isSpace = character == kSpace;
    if (character == "\n") {
        // written as nothing: the output stays one line
    } else if (character == "\r") {
        output_ += "<br>";
    } else if (isSpace) {
        // A run of spaces keeps its width in HTML only as a space followed by "&nbsp"s.
        WriteCharacter(previousIsSpace_ ? kNbsp : kSpace, colour, bold, italic);
    } else if (character == "\t") {
        output_ += kTabText;
    } else {
        WriteCharacter(EntityOf(character), colour, bold, italic);
    }
    // Every position counts for the next comparison, also one that wrote nothing or no tag.
    hasPrevious_ = true;
    previousColour_.assign(colour);
    previousIsSpace_ = isSpace;
}

void ShadedHtmlBuilder::WriteCharacter(std::string_view text, std::string_view colour, bool bold,
                                       bool italic) {
    const bool sameColour = hasPrevious_ && colour == previousColour_;
    // A space shows no colour, so it never costs a tag; the next character takes the change.
    if (!sameColour && text != kSpace && text != kNbsp) WriteColourChange(colour, bold, italic);
    output_ += text;
}

void ShadedHtmlBuilder::WriteColourChange(std::string_view colour, bool bold, bool italic) {
    // Without bold or italic the earlier colour tag is left open: the new one overrides it.
    if (!first_) {
        if (italic) output_ += "</i>";
        if (bold) output_ += "</b>";
        if (italic || bold) output_ += "</font>";
    }
    output_ += "<font color=\"";
    output_ += colour;
    output_ += "\">";
    if (italic) output_ += "<i>";
    if (bold) output_ += "<b>";
    first_ = false;
}

std::string ShadedHtmlBuilder::Finish() {
    output_ += "</font>";
    std::string html = std::move(output_);
    output_.clear();  // a moved-from string holds no promise; leave the builder empty
    return html;
}

}  // namespace engine
