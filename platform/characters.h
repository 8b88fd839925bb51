#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The characters of a text as a person counts them: one user-perceived character (an accented
// letter, an emoji) is one entry, except that carriage return and line feed are always two.
std::vector<std::string> SplitCharacters(std::string_view utf8);

// The same characters as views into the text, without a copy of each. A text that is not valid
// UTF-8 is first made valid in place, each bad sequence becoming U+FFFD as wherever the program
// reads text, so the views always point into `utf8` as it is afterwards.
std::vector<std::string_view> SplitCharacterViews(std::string& utf8);

}  // namespace platform
