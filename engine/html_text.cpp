#include "engine/html_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <system_error>

namespace engine {

std::string AttributeText(std::string_view text) {
    std::string written;
    written.reserve(text.size());
    for (const char c : text) {
        const std::string_view entity = HtmlEntity(c);
        if (entity.empty()) {
            written += c;
        } else {
            written += entity;
        }
    }
    return written;
}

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

std::string FaceOnOneLine(std::string_view face) {
    std::string text;
    text.reserve(face.size());
    for (std::size_t i = 0; i < face.size();) {
        if (const std::size_t dropped = DroppedFaceLength(face, i); dropped > 0) {
            i += dropped;
        } else {
            text += face[i++];
        }
    }
    return text;
}

std::string HtmlFaceText(std::string_view face) { return AttributeText(FaceOnOneLine(face)); }

std::size_t CodePoints(std::string_view utf8) {
    return static_cast<std::size_t>(std::count_if(utf8.begin(), utf8.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

}  // namespace engine
