#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The face of a <font face=...> as a CSS font-family value, for a style attribute that must
// show what the face attribute shows. A browser reads the face attribute as a font-family list
// and ignores it when it is not one; so is the result: the face as typed (controls already
// dropped) when it is a list of family names (quoted strings or words, comma separated), and
// nothing when it is not, as for an empty face, "Arial;", "3D Font", a lone "inherit" or "a(b)".
std::optional<std::string> CssFontFamily(std::string_view face);

// The CSS keyword for the size attribute of a <font>, by the HTML standard's rules for parsing
// a legacy font size: blanks skipped, an optional "+" or "-" (relative to 3), the digits that
// follow, the value kept within 1 to 7, then 1 "x-small" ... 3 "medium" ... 7 "xxx-large". So
// "0" and "-2" give "x-small", "1.5" gives "x-small", "-0.25" gives "medium" and "8" gives
// "xxx-large". Digits beyond 2147483647 read as 0, as browsers read them, so that
// "1000000000000000" gives "x-small" and "-1000000000000000" "medium". Nothing when no digit
// follows: the size is then ignored.
std::optional<std::string_view> LegacyFontSizeKeyword(std::string_view size);

}  // namespace engine
