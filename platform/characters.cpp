#include "platform/characters.h"

#include <QString>
#include <QTextBoundaryFinder>
#include <algorithm>

namespace platform {

namespace {

bool IsAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Bytes of the UTF-8 sequence that starts with this lead byte, in valid UTF-8.
std::size_t SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if (lead < 0xE0) return 2;
    if (lead < 0xF0) return 3;
    return 4;
}

}  // namespace

std::vector<std::string_view> SplitCharacterViews(std::string& utf8) {
    std::vector<std::string_view> characters;
    const std::string_view all(utf8);
    if (IsAscii(all)) {
        // Every ASCII character stands alone once carriage return and line feed are two.
        characters.reserve(all.size());
        for (std::size_t i = 0; i < all.size(); ++i) characters.push_back(all.substr(i, 1));
        return characters;
    }
    const QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    std::string valid = text.toStdString();
    if (valid != utf8) utf8 = std::move(valid);
    const std::string_view bytes(utf8);

    // Walks the UTF-16 boundaries and the UTF-8 bytes side by side, one code point at a time.
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype boundary = finder.toNextBoundary();
    qsizetype unit = 0;
    std::size_t start = 0;
    std::size_t byte = 0;
    while (byte < bytes.size()) {
        const std::size_t length = SequenceLength(static_cast<unsigned char>(bytes[byte]));
        byte = std::min(byte + length, bytes.size());
        unit += length == 4 ? 2 : 1;
        if (unit < boundary && boundary >= 0) continue;
        const std::string_view character = bytes.substr(start, byte - start);
        if (character == "\r\n") {
            // A carriage return before a line feed is a character of its own.
            characters.push_back(character.substr(0, 1));
            characters.push_back(character.substr(1, 1));
        } else {
            characters.push_back(character);
        }
        start = byte;
        boundary = finder.toNextBoundary();
    }
    return characters;
}

std::vector<std::string> SplitCharacters(std::string_view utf8) {
    std::string text(utf8);
    std::vector<std::string> characters;
    for (std::string_view character : SplitCharacterViews(text)) characters.emplace_back(character);
    return characters;
}

}  // namespace platform
