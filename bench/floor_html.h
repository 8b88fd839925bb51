#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/blend.h"

namespace bench {

// The least the program's HTML needs, for a text with neither bold nor italic: one pass over
// the characters writing each in the colour of its bar column, a colour tag only where the
// colour changes (spaces, tabs and line ends take none), a line break for a CR and for a lone
// LF, and the closes of what it opened. `starts` gives where each character of `text` starts,
// with the end last, or is empty when every byte is a character; a character of several bytes
// is written as itself. `hex` holds the bar's columns as hex text. The font form opens with
// `<font face="FACE" size=SIZE>`; the web form with `<span style="font-size:SIZE;font-family:
// FACE">` and one span per colour, its entities with their semicolons.
std::string FloorHtml(const std::string& text, const std::vector<std::size_t>& starts,
                      const std::string& face, const std::string& size,
                      const std::array<std::string, engine::kBlendColumns>& hex, bool web);

}  // namespace bench
