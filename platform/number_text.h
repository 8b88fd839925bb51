#pragma once

#include <string_view>

namespace platform {

// The platform's text-to-number conversion: blanks anywhere are ignored, and the longest leading
// decimal number (sign, digits, fraction, exponent) is its value; 0 when there is none. An
// exponent beyond the range of a double gives an infinite value (or 0 for a tiny one).
double NumberFromText(std::string_view text);

}  // namespace platform
