#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// The entity of a character that HTML text or a double-quoted attribute cannot hold as itself:
// "&quot;", "&lt;", "&gt;" or "&amp;", with the semicolon; nothing for any other character. Each
// writer of the shaded HTML writes it by its own rule (the font form's text drops the semicolon).
inline std::string_view HtmlEntity(char c) {
    switch (c) {
        case '"': return "&quot;";
        case '<': return "&lt;";
        case '>': return "&gt;";
        case '&': return "&amp;";
        default: return {};
    }
}

// A text for a double-quoted attribute value: each character that has an entity as the entity.
std::string AttributeText(std::string_view text);

// The size as written in the opening tag: always a decimal number without blank or exponent.
// - A whole number is its plain digits: "3", "0", "-2"; negative zero is "0".
// - A fraction is the shortest decimal that reads back as the same value: "1.5", "-0.25".
// - A magnitude above kHtmlSizeLimit, infinity included ("1e400" reads as infinite), is written
//   as the limit with its sign, "1000000000000000" or "-1000000000000000". Browsers treat every
//   size above 7 alike, so this changes nothing shown, while it keeps the tag short, avoids
//   writing digits a double does not really hold, and gives a typed "1e300" and "1e400" the
//   same tag.
// - NaN, which no number can stand for, is "0", as a size text without a number is.
// The longest text, for the smallest fractions, is a few hundred characters.
std::string HtmlSizeText(double size);
inline constexpr double kHtmlSizeLimit = 1e15;  // every whole number up to it is exact

// The face without what would break the opening tag's line: control characters (codes 0-31,
// 127 and 128-159) and the line and paragraph separators U+2028 and U+2029 are dropped. Bytes
// that are not valid UTF-8 are passed on unchanged.
std::string FaceOnOneLine(std::string_view face);

// The face as written between the double quotes of the opening tag: FaceOnOneLine as an
// attribute text, so that the tag stays well formed and a browser reads the face back as typed.
// An ordinary face is written byte for byte as given.
std::string HtmlFaceText(std::string_view face);

// The code points of UTF-8 text; what a writer adds besides the characters it is handed is
// counted so (all of it ASCII but a face).
std::size_t CodePoints(std::string_view utf8);

}  // namespace engine
