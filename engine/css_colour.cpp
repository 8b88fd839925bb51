/*
 * Turns a text that holds exactly one CSS colour into a colour value, and gives nothing for other
 * text. ReadCssColour first tries six bare digits, then cuts the text into tokens and chooses by
 * the first one: a hash goes to FromHexDigits, a lone word to the name lookup, a function to
 * FromFunction. There SplitArguments brings the comma and space forms to one shape, which FromRgb
 * or FromHsl checks and converts. A refusal at any step travels up as an empty optional, and no
 * state is kept between calls.
 */
#include "engine/css_colour.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>
#include <string>
#include <vector>

#include "engine/css_colour_names.h"
#include "engine/css_tokens.h"
#include "engine/hsl.h"

namespace engine {

namespace {

using Kind = CssTokenKind;
using Tokens = std::span<const CssToken>;

// Only the first text is folded, so the second must already be lower case: "RGB" matches "rgb",
// but not the other way round. The folding covers A to Z and does not depend on the locale.
bool SameLetters(std::string_view a, std::string_view lower) {
    return a.size() == lower.size() &&
           std::equal(a.begin(), a.end(), lower.begin(), [](char x, char y) {
               return (x >= 'A' && x <= 'Z' ? static_cast<char>(x - 'A' + 'a') : x) == y;
           });
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// #RGB, #RGBA, #RRGGBB, #RRGGBBAA: a single digit stands for itself twice.
std::optional<ReadColour> FromHexDigits(std::string_view digits) {
    // This check comes first because channel() does arithmetic on the digits and would mix in the
    // -1 of a bad one. An empty text passes here and is refused by its size.
    if (!std::all_of(digits.begin(), digits.end(), [](char c) { return HexDigit(c) >= 0; }))
        return std::nullopt;
    const std::size_t size = digits.size();
    if (size != 3 && size != 4 && size != 6 && size != 8) return std::nullopt;
    const bool shortForm = size <= 4;
    const auto channel = [&](std::size_t i) {
        // Times 17 equals the digit written twice: f is 15 * 17 = 255, the same as 15 * 16 + 15.
        if (shortForm) return HexDigit(digits[i]) * 17;
        return HexDigit(digits[2 * i]) * 16 + HexDigit(digits[2 * i + 1]);
    };
    const bool hasAlpha = size == 4 || size == 8;
    // channel(3) is read only when there is an alpha; without one its digits would lie past the
    // end.
    return ReadColour{MakeColour(channel(0), channel(1), channel(2)), hasAlpha && channel(3) < 255};
}

int ClampedByte(double value) {
    // Written as a negation so that NaN also gives 0. Both limits are tested before the cast,
    // which is undefined for a value that int cannot hold.
    if (!(value > 0)) return 0;
    if (value >= 255) return 255;
    return static_cast<int>(std::round(value));
}

double Percent(double value) { return std::clamp(value, 0.0, 100.0); }

// One channel of rgb(): a number 0 to 255 or a percentage of 255; none is 0.
int RgbChannel(const CssToken& token) {
    // 50% gives 127.5, which rounds to 128.
    if (token.kind == Kind::Percentage) return ClampedByte(Percent(token.number) / 100.0 * 255.0);
    if (token.kind == Kind::Number) return ClampedByte(token.number);
    return 0;
}

// An alpha: a number 0 to 1 or a percentage; none is 0.
double Alpha(const CssToken& token) {
    if (token.kind == Kind::Percentage) return std::clamp(token.number / 100.0, 0.0, 1.0);
    if (token.kind == Kind::Number) return std::clamp(token.number, 0.0, 1.0);
    return 0;
}

// The hue in degrees, not wrapped to one turn: 100grad gives 90 and 2turn gives 720. A percentage
// or an unknown unit gives nothing.
std::optional<double> Degrees(const CssToken& token) {
    if (token.kind == Kind::Number) return token.number;
    if (token.kind != Kind::Dimension) return std::nullopt;
    if (SameLetters(token.text, "deg")) return token.number;
    if (SameLetters(token.text, "grad")) return token.number * 0.9;
    if (SameLetters(token.text, "rad")) return token.number * 180.0 / std::numbers::pi;
    if (SameLetters(token.text, "turn")) return token.number * 360.0;
    return std::nullopt;
}

bool IsNone(const CssToken& token) {
    return token.kind == Kind::Ident && SameLetters(token.text, "none");
}
bool IsNumberOrPercentage(const CssToken& token) {
    return token.kind == Kind::Number || token.kind == Kind::Percentage;
}

// The arguments of a function: its values, the alpha (when given) last.
struct Arguments {
    // SplitArguments lets through only three or four values, so the readers index the first three
    // without a check.
    std::vector<CssToken> values;
    bool legacy = false;  // comma separated
};

// "a, b, c" or "a, b, c, alpha" (legacy), or "a b c" or "a b c / alpha": each value one token.
std::optional<Arguments> SplitArguments(Tokens inside) {
    Arguments arguments;
    // The second token alone decides the form; a comma further on cannot turn a space form into a
    // legacy one.
    arguments.legacy = inside.size() > 1 && inside[1].kind == Kind::Comma;
    if (arguments.legacy) {
        for (std::size_t i = 0; i < inside.size(); ++i) {
            const bool separator = i % 2 == 1;
            // Commas must stand at the odd positions and nowhere else, so "1,,2" fails at its
            // second comma.
            if (separator != (inside[i].kind == Kind::Comma)) return std::nullopt;
            if (!separator) arguments.values.push_back(inside[i]);
        }
        if (inside.size() % 2 == 0) return std::nullopt;  // a trailing comma
        if (arguments.values.size() < 3 || arguments.values.size() > 4) return std::nullopt;
        return arguments;
    }
    if (inside.size() != 3 && inside.size() != 5) return std::nullopt;
    if (inside.size() == 5 && inside[3].kind != Kind::Slash) return std::nullopt;
    for (std::size_t i = 0; i < inside.size(); ++i)
        if (i != 3) arguments.values.push_back(inside[i]);
    // Catches a separator in a value's place, as in "1 2 ,", which has the right number of tokens.
    for (const CssToken& token : arguments.values)
        if (token.kind == Kind::Comma || token.kind == Kind::Slash) return std::nullopt;
    return arguments;
}

// The legacy forms take no none; the alpha is a number or a percentage in both forms.
bool AlphaFits(const Arguments& arguments) {
    if (arguments.values.size() < 4) return true;
    const CssToken& alpha = arguments.values[3];
    return IsNumberOrPercentage(alpha) || (!arguments.legacy && IsNone(alpha));
}

// An alpha of 1, 100% or more counts as opaque, while none counts as 0 and so as dropped.
bool DropsAlpha(const Arguments& arguments) {
    return arguments.values.size() == 4 && Alpha(arguments.values[3]) < 1;
}

std::optional<ReadColour> FromRgb(const Arguments& arguments) {
    const std::span<const CssToken> channels(arguments.values.data(), 3);
    if (arguments.legacy) {
        // The first channel sets the kind for all three: rgb(100%, 0, 0) is refused, because its
        // zeros are plain numbers.
        const Kind kind = channels[0].kind;
        if (!IsNumberOrPercentage(channels[0])) return std::nullopt;
        if (!std::all_of(channels.begin(), channels.end(),
                         [&](const CssToken& t) { return t.kind == kind; }))
            return std::nullopt;
    } else if (!std::all_of(channels.begin(), channels.end(), [](const CssToken& t) {
                   return IsNumberOrPercentage(t) || IsNone(t);
               })) {
        return std::nullopt;
    }
    // Must come before DropsAlpha, since Alpha reads a token of an unsuitable kind as 0 instead of
    // refusing it.
    if (!AlphaFits(arguments)) return std::nullopt;
    return ReadColour{
        MakeColour(RgbChannel(channels[0]), RgbChannel(channels[1]), RgbChannel(channels[2])),
        DropsAlpha(arguments)};
}

// Saturation and lightness: percentages, or in the space form also plain numbers (as percent).
std::optional<double> HslPercent(const CssToken& token, bool legacy) {
    // Passed on unclamped: 150% stays 150 here.
    if (token.kind == Kind::Percentage) return token.number;
    if (legacy) return std::nullopt;
    if (token.kind == Kind::Number) return token.number;
    if (IsNone(token)) return 0.0;
    return std::nullopt;
}

std::optional<ReadColour> FromHsl(const Arguments& arguments) {
    const CssToken& hueToken = arguments.values[0];
    // none is tested first because Degrees refuses words; in the legacy form it goes to Degrees
    // and is refused there.
    const std::optional<double> hue =
        !arguments.legacy && IsNone(hueToken) ? 0.0 : Degrees(hueToken);
    const std::optional<double> saturation = HslPercent(arguments.values[1], arguments.legacy);
    const std::optional<double> lightness = HslPercent(arguments.values[2], arguments.legacy);
    if (!hue || !saturation || !lightness || !AlphaFits(arguments)) return std::nullopt;
    return ReadColour{HslToColour({*hue, *saturation, *lightness}), DropsAlpha(arguments)};
}

std::optional<ReadColour> FromFunction(std::string_view name, Tokens inside) {
    const std::optional<Arguments> arguments = SplitArguments(inside);
    if (!arguments) return std::nullopt;
    // The two spellings are equal: rgb() may carry an alpha and rgba() may omit it.
    if (SameLetters(name, "rgb") || SameLetters(name, "rgba")) return FromRgb(*arguments);
    if (SameLetters(name, "hsl") || SameLetters(name, "hsla")) return FromHsl(*arguments);
    return std::nullopt;
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsCssWhiteSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsCssWhiteSpace(text.back())) text.remove_suffix(1);
    return text;
}

}  // namespace

std::optional<ReadColour> ReadCssColour(std::string_view text) {
    // Six digits alone are what "Hex to Clipboard" copies; CSS itself wants the "#".
    const std::string_view trimmed = Trimmed(text);
    if (trimmed.size() == 6) {
        // Six characters that are not all hex digits fall through, so that names such as "orange"
        // still reach the lookup below.
        if (std::optional<ReadColour> bare = FromHexDigits(trimmed)) return bare;
    }
    // The longest colour, rgb(a, b, c, d), is nine tokens; a clipboard's text may be a book.
    constexpr std::size_t kMostTokens = 9;
    const std::vector<CssToken> tokens = CssTokens(text, kMostTokens);
    // The nine are the function, four values, three commas and the closing bracket. An empty list
    // must leave here, before front() is called.
    if (tokens.empty() || tokens.size() > kMostTokens) return std::nullopt;
    const CssToken& first = tokens.front();
    if (tokens.size() == 1 && first.kind == Kind::Hash) return FromHexDigits(first.text);
    if (tokens.size() == 1 && first.kind == Kind::Ident) {
        // Reported as black with its alpha dropped, because ReadColour holds no alpha.
        if (SameLetters(first.text, "transparent")) return ReadColour{kBlack, true};
        if (const std::optional<ColourValue> named = CssNamedColour(first.text))
            return ReadColour{*named, false};
        return std::nullopt;
    }
    if (first.kind != Kind::Function) return std::nullopt;
    // The end of the text closes a function left open, as the browser reads it.
    const std::size_t closing = tokens.back().kind == Kind::Close ? 1 : 0;
    // Leaves out the function token and the closing one, if present: "rgb(1 2 3" has 4 tokens and
    // "rgb(1 2 3)" has 5, and both pass on 3. A bare "rgb(" passes on none, which SplitArguments
    // refuses.
    return FromFunction(first.text, Tokens(tokens).subspan(1, tokens.size() - 1 - closing));
}

}  // namespace engine
