/*
 * Splits a text into tokens in one forward pass over a single position. The loop first steps over
 * blanks and comments, then picks the token's kind from the next character and a short look ahead;
 * each token moves the position on by at least one, so the loop ends. Token texts are views into
 * the caller's characters, not copies, so those characters must outlive the tokens.
 */
#include "engine/css_tokens.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace engine {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
// Plain char may be signed, which makes bytes from 0x80 up negative, so the comparison needs the
// cast.
bool IsNonAscii(char c) { return static_cast<unsigned char>(c) >= 0x80; }
bool IsNameStart(char c) { return IsLetter(c) || c == '_' || IsNonAscii(c); }
bool IsNameChar(char c) { return IsNameStart(c) || IsDigit(c) || c == '-'; }

class Tokenizer {
public:
    explicit Tokenizer(std::string_view text) : text_(text) {}

    std::vector<CssToken> upTo(std::size_t most) {
        std::vector<CssToken> tokens;
        while (tokens.size() <= most && skipSpaceAndComments()) tokens.push_back(next());
        return tokens;
    }

private:
    // Reading past the end gives a null character, which belongs to none of the classes above, so
    // looking ahead needs no bounds check.
    char at(std::size_t i) const { return i < text_.size() ? text_[i] : '\0'; }

    // False at the end of the text. An unclosed comment runs to the end, as in CSS.
    bool skipSpaceAndComments() {
        for (;;) {
            while (pos_ < text_.size() && IsCssWhiteSpace(text_[pos_])) ++pos_;
            if (at(pos_) != '/' || at(pos_ + 1) != '*') break;
            // The search starts past the opening two characters, so that the opening's own star
            // cannot serve as the close's.
            const std::size_t close = text_.find("*/", pos_ + 2);
            pos_ = close == std::string_view::npos ? text_.size() : close + 2;
        }
        return pos_ < text_.size();
    }

    bool startsIdent(std::size_t i) const {
        // A minus starts a name only before a name-start character or another minus, so "-x" is a
        // name and "-5" is not.
        if (at(i) == '-') return IsNameStart(at(i + 1)) || at(i + 1) == '-';
        return IsNameStart(at(i));
    }

    bool startsNumber(std::size_t i) const {
        if (at(i) == '+' || at(i) == '-') ++i;
        return IsDigit(at(i)) || (at(i) == '.' && IsDigit(at(i + 1)));
    }

    std::string_view name() {
        const std::size_t start = pos_;
        while (pos_ < text_.size() && IsNameChar(text_[pos_])) ++pos_;
        return text_.substr(start, pos_ - start);
    }

    CssToken next() {
        const char c = text_[pos_];
        if (c == ',') return single(CssTokenKind::Comma);
        if (c == '/') return single(CssTokenKind::Slash);
        if (c == ')') return single(CssTokenKind::Close);
        // A hash may begin with a digit, as "#00ff00" does, where an ident may not; a "#" with no
        // name after it becomes Other.
        if (c == '#' && IsNameChar(at(pos_ + 1))) {
            ++pos_;
            return {CssTokenKind::Hash, name()};
        }
        if (startsNumber(pos_)) return numeric();
        if (startsIdent(pos_)) {
            const std::string_view word = name();
            // The parenthesis must follow at once: "rgb(" is one Function token, "rgb (" an Ident
            // and then Other.
            if (at(pos_) == '(') {
                ++pos_;
                return {CssTokenKind::Function, word};
            }
            return {CssTokenKind::Ident, word};
        }
        return single(CssTokenKind::Other);
    }

    CssToken single(CssTokenKind kind) {
        ++pos_;
        return {kind, text_.substr(pos_ - 1, 1)};
    }

    CssToken numeric() {
        const std::size_t start = pos_;
        if (at(pos_) == '+' || at(pos_) == '-') ++pos_;
        while (IsDigit(at(pos_))) ++pos_;
        if (at(pos_) == '.' && IsDigit(at(pos_ + 1))) {
            ++pos_;
            while (IsDigit(at(pos_))) ++pos_;
        }
        // "1e3" and "1e-3" hold exponents, but in "1em" no digit follows the e, so the number
        // stays 1 and "em" is left to be its unit.
        const bool signedExponent =
            (at(pos_ + 1) == '+' || at(pos_ + 1) == '-') && IsDigit(at(pos_ + 2));
        if ((at(pos_) == 'e' || at(pos_) == 'E') && (IsDigit(at(pos_ + 1)) || signedExponent)) {
            pos_ += signedExponent ? 2 : 1;
            while (IsDigit(at(pos_))) ++pos_;
        }
        const double value = NumberOf(text_.substr(start, pos_ - start));
        if (at(pos_) == '%') {
            ++pos_;
            return {CssTokenKind::Percentage, {}, value};
        }
        if (startsIdent(pos_)) return {CssTokenKind::Dimension, name(), value};
        return {CssTokenKind::Number, {}, value};
    }

    // from_chars reads no "+" and, out of range, leaves its result unset: a huge number is
    // taken as infinite and a tiny one as zero, both of which the clamping then handles.
    static double NumberOf(std::string_view digits) {
        // The sign is put back last, so "-1e999" comes out as negative infinity.
        const bool negative = digits.front() == '-';
        if (digits.front() == '+' || negative) digits.remove_prefix(1);
        double value = 0;
        const auto [end, error] =
            std::from_chars(digits.data(), digits.data() + digits.size(), value);
        if (error == std::errc::result_out_of_range) {
            const std::size_t e = digits.find_first_of("eE");
            const bool tiny = e != std::string_view::npos && digits[e + 1] == '-';
            value = tiny ? 0.0 : std::numeric_limits<double>::infinity();
        }
        return negative ? -value : value;
    }

    std::string_view text_;
    std::size_t pos_ = 0;
};

}  // namespace

bool IsCssWhiteSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

std::vector<CssToken> CssTokens(std::string_view text, std::size_t most) {
    return Tokenizer(text).upTo(most);
}

}  // namespace engine
