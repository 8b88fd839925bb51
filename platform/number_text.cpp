/*
 * Turns text into a double by stripping blanks, measuring the longest numeric prefix by hand and
 * passing just that range to from_chars. For example, "-1 2.5e3x" becomes "-12.5e3x", the range is
 * "12.5e3", and the result is -12500.
 */
#include "platform/number_text.h"

#include <charconv>
#include <limits>
#include <string>

namespace platform {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string WithoutBlanks(std::string_view text) {
    std::string kept;
    kept.reserve(text.size());
    for (char c : text)
        if (!IsBlank(c)) kept.push_back(c);
    return kept;
}

// Length of the leading run of digits from position i.
std::size_t DigitsFrom(const std::string& s, std::size_t i) {
    std::size_t end = i;
    while (end < s.size() && IsDigit(s[end])) ++end;
    return end - i;
}

}  // namespace

double NumberFromText(std::string_view text) {
    const std::string s = WithoutBlanks(text);
    std::size_t i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    const std::size_t numberStart = i;

    const std::size_t whole = DigitsFrom(s, i);
    i += whole;
    std::size_t fraction = 0;
    if (i < s.size() && s[i] == '.') {
        fraction = DigitsFrom(s, i + 1);
        // The point counts only with a digit on either side: "5." and ".5" are numbers, a lone "."
        // gives 0.
        if (whole + fraction > 0) i += 1 + fraction;
    }
    if (whole + fraction == 0) return 0.0;

    bool tinyExponent = false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        std::size_t j = i + 1;
        bool negativeExponent = false;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) negativeExponent = s[j++] == '-';
        const std::size_t exponentDigits = DigitsFrom(s, j);
        // Without digits after it the exponent is left out, so "2e+" reads as 2.
        if (exponentDigits > 0) {
            i = j + exponentDigits;
            tinyExponent = negativeExponent;
        }
    }

    double value = 0.0;
    // The range starts after the sign because from_chars rejects a leading plus.
    const auto [end, error] =
        std::from_chars(s.data() + numberStart, s.data() + i, value, std::chars_format::general);
    (void)end;
    // from_chars leaves value untouched when out of range, so the exponent's sign picks the
    // result: "1e999" gives infinity, "1e-999" gives 0.
    if (error == std::errc::result_out_of_range)
        value = tinyExponent ? 0.0 : std::numeric_limits<double>::infinity();
    return negative ? -value : value;
}

}  // namespace platform
