#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace engine {

// The tokens of CSS syntax that a colour value is made of. White space and comments separate
// tokens and are dropped; anything else that CSS would tokenize (strings, urls, other
// delimiters) is Other, which no colour accepts.
enum class CssTokenKind {
    Ident,
    Function,
    Hash,
    Number,
    Percentage,
    Dimension,
    Comma,
    Slash,
    Close,
    Other
};

struct CssToken {
    CssTokenKind kind;
    std::string_view text;  // an ident's or function's name, a hash's name, a dimension's unit
    double number = 0;      // of a number, percentage or dimension
};

// The text's tokens, as CSS Syntax 3 tokenizes them for these kinds; escapes are not read, so a
// token holding a backslash is Other. At most `most` + 1 of them: a caller that wants no more
// than `most` learns that there are more without holding a token for every word of a long text.
std::vector<CssToken> CssTokens(std::string_view text, std::size_t most);

bool IsCssWhiteSpace(char c);

}  // namespace engine
