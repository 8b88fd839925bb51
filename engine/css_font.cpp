#include "engine/css_font.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <vector>

namespace engine {

namespace {

// The CSS tokens a font-family value can hold; everything else makes it no list.
enum class Token { Blank, Comma, Word, String, Other };

bool IsNewline(char c) { return c == '\n' || c == '\r' || c == '\f'; }
bool IsBlank(char c) { return c == ' ' || c == '\t' || IsNewline(c); }
bool IsWordStart(char c) {
    return std::isalpha(static_cast<unsigned char>(c)) || c == '_' ||
           static_cast<unsigned char>(c) >= 0x80;
}
bool IsWordPart(char c) {
    return IsWordStart(c) || std::isdigit(static_cast<unsigned char>(c)) || c == '-';
}

// Reads CSS tokens of `text`, keeping the words' text (escapes left as written, for the
// keyword checks only).
class Tokens {
public:
    explicit Tokens(std::string_view text) : text_(text) {}

    bool next(Token& token, std::string& word) {
        skipComments();
        if (at_ >= text_.size()) return false;
        const char c = text_[at_];
        word.clear();
        if (IsBlank(c)) {
            while (at_ < text_.size() && IsBlank(text_[at_])) ++at_;
            token = Token::Blank;
        } else if (c == ',') {
            ++at_;
            token = Token::Comma;
        } else if (c == '"' || c == '\'') {
            token = readString(c) ? Token::String : Token::Other;
        } else if (startsWord()) {
            readWord(word);
            token = Token::Word;
        } else {
            ++at_;
            token = Token::Other;
        }
        return true;
    }

private:
    bool escapeAt(std::size_t i) const {
        return i + 1 < text_.size() && text_[i] == '\\' && !IsNewline(text_[i + 1]);
    }
    bool startsWord() const {
        if (IsWordStart(text_[at_]) || escapeAt(at_)) return true;
        if (text_[at_] != '-' || at_ + 1 >= text_.size()) return false;
        const char next = text_[at_ + 1];
        return next == '-' || IsWordStart(next) || escapeAt(at_ + 1);
    }
    void readWord(std::string& word) {
        while (at_ < text_.size()) {
            if (escapeAt(at_)) {
                word += text_.substr(at_, 2);
                at_ += 2;
            } else if (IsWordPart(text_[at_])) {
                word += static_cast<char>(std::tolower(static_cast<unsigned char>(text_[at_++])));
            } else {
                break;
            }
        }
    }
    // False for a string broken by a line end.
    bool readString(char quote) {
        for (++at_; at_ < text_.size(); ++at_) {
            const char c = text_[at_];
            if (c == quote) {
                ++at_;
                return true;
            }
            if (IsNewline(c)) return false;
            if (c == '\\') ++at_;  // an escape, or a line continued
        }
        return true;  // a string open at the end is still a string
    }
    void skipComments() {
        while (text_.substr(at_, 2) == "/*") {
            const std::size_t end = text_.find("*/", at_ + 2);
            at_ = end == std::string_view::npos ? text_.size() : end + 2;
        }
    }

    std::string_view text_;
    std::size_t at_ = 0;
};

// A lone word that CSS keeps for itself cannot name a family.
bool IsReservedWord(const std::string& word) {
    static constexpr std::array<std::string_view, 6> kReserved = {
        "initial", "inherit", "unset", "revert", "revert-layer", "default"};
    return std::find(kReserved.begin(), kReserved.end(), word) != kReserved.end();
}

bool IsFamilyList(std::string_view face) {
    Tokens tokens(face);
    Token token;
    std::string word;
    // One family: a string, or words separated by blanks.
    bool expectFamily = true;  // after the start or a comma
    bool inWords = false;
    bool blankAfterWord = false;
    std::size_t words = 0;
    std::string firstWord;
    const auto familyEnds = [&] { return !(words == 1 && IsReservedWord(firstWord)); };
    bool afterString = false;
    while (tokens.next(token, word)) {
        switch (token) {
            case Token::Blank:
                if (inWords) blankAfterWord = true;
                break;
            case Token::Comma:
                if (expectFamily || (inWords && !familyEnds())) return false;
                expectFamily = true;
                inWords = afterString = blankAfterWord = false;
                words = 0;
                break;
            case Token::Word:
                if (afterString || (inWords && !blankAfterWord)) return false;
                if (words++ == 0) firstWord = word;
                inWords = true;
                expectFamily = blankAfterWord = false;
                break;
            case Token::String:
                if (!expectFamily) return false;
                afterString = true;
                expectFamily = false;
                break;
            case Token::Other: return false;
        }
    }
    return !expectFamily && (!inWords || familyEnds());
}

// Browsers read the digits as a 32-bit number, and digits beyond it as 0, where the standard
// reads any number of digits: a size that the font form writes as "1000000000000000" shows as
// "x-small" in Chromium, not "xxx-large". What the browser shows is what counts here.
constexpr long long kLargestReadSize = 2147483647;

}  // namespace

std::optional<std::string> CssFontFamily(std::string_view face) {
    if (!IsFamilyList(face)) return std::nullopt;
    return std::string(face);
}

std::optional<std::string_view> LegacyFontSizeKeyword(std::string_view size) {
    static constexpr std::array<std::string_view, 7> kKeywords = {
        "x-small", "small", "medium", "large", "x-large", "xx-large", "xxx-large"};
    std::size_t at = 0;
    while (at < size.size() && IsBlank(size[at])) ++at;
    long long sign = 0;
    if (at < size.size() && (size[at] == '+' || size[at] == '-')) sign = size[at++] == '+' ? 1 : -1;
    const std::size_t digitsStart = at;
    long long value = 0;
    bool fits = true;
    for (; at < size.size() && std::isdigit(static_cast<unsigned char>(size[at])); ++at) {
        value = value * 10 + (size[at] - '0');
        if (value > kLargestReadSize) fits = false;
        if (!fits) value = 0;
    }
    if (at == digitsStart) return std::nullopt;
    if (sign != 0) value = 3 + sign * value;
    value = std::clamp(value, 1LL, 7LL);
    return kKeywords[static_cast<std::size_t>(value - 1)];
}

}  // namespace engine
