#pragma once

#include <array>
#include <string>

#include "engine/blend.h"

namespace bench {

// The least the program's HTML needs, for an ASCII text with neither bold nor italic: one pass
// over the characters writing each in the colour of its bar column, a colour tag only where the
// colour changes (spaces, tabs and line ends take none), a line break for a CR and for a lone LF,
// and one close for every tag opened. `hex` holds the bar's columns as hex text.
std::string FloorHtml(const std::string& text, const std::string& face, const std::string& size,
                      const std::array<std::string, engine::kBlendColumns>& hex);

}  // namespace bench
