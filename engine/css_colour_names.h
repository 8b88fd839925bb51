#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "engine/colour.h"

namespace engine {

struct NamedColour {
    std::string_view name;  // lower case
    ColourValue colour;
};

// CSS's named colours, in alphabetical order.
std::span<const NamedColour> CssNamedColours();

// The colour of a name in any letter case, or nothing for a name CSS does not know.
std::optional<ColourValue> CssNamedColour(std::string_view name);

}  // namespace engine
