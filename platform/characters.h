#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The characters of a text as a person counts them: one user-perceived character (an accented
// letter, an emoji) is one entry, except that carriage return and line feed are always two.
std::vector<std::string> SplitCharacters(std::string_view utf8);

}  // namespace platform
