#include "platform/characters.h"

#include <QByteArrayView>
#include <QString>
#include <QTextBoundaryFinder>
#include <algorithm>

#include "platform/utf8.h"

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

TextCharacters::TextCharacters(std::string& utf8) {
    // Every ASCII character stands alone once carriage return and line feed are two.
    if (IsAscii(utf8)) {
        text_ = utf8;
        return;
    }
    ascii_ = false;
    const QString text = FromUtf8(utf8);
    // Valid UTF-8 reads back as itself, which is checked without converting back.
    if (!QByteArrayView(utf8.data(), static_cast<qsizetype>(utf8.size())).isValidUtf8())
        utf8 = text.toStdString();
    text_ = utf8;
    starts_.reserve(static_cast<std::size_t>(text.size()) + 2);  // no more than its UTF-16 units

    // Walks the UTF-16 boundaries and the UTF-8 bytes side by side, one code point at a time.
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype boundary = finder.toNextBoundary();
    qsizetype unit = 0;
    std::size_t start = 0;
    std::size_t byte = 0;
    while (byte < text_.size()) {
        const std::size_t length = SequenceLength(static_cast<unsigned char>(text_[byte]));
        byte = std::min(byte + length, text_.size());
        unit += length == 4 ? 2 : 1;
        if (unit < boundary && boundary >= 0) continue;
        starts_.push_back(start);
        // A carriage return before a line feed is a character of its own.
        if (text_.substr(start, byte - start) == "\r\n") starts_.push_back(start + 1);
        start = byte;
        boundary = finder.toNextBoundary();
    }
    starts_.push_back(text_.size());
}

std::vector<std::string> SplitCharacters(std::string_view utf8) {
    std::string text(utf8);
    const TextCharacters characters(text);
    std::vector<std::string> split;
    split.reserve(characters.size());
    for (std::size_t i = 0; i < characters.size(); ++i) split.emplace_back(characters[i]);
    return split;
}

}  // namespace platform
