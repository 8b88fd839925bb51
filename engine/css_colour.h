#pragma once

#include <optional>
#include <string_view>

#include "engine/colour.h"

namespace engine {

// A colour read from a text, and whether the text gave it an alpha below 1 that was dropped.
struct ReadColour {
    ColourValue colour;
    bool alphaDropped = false;
    friend bool operator==(const ReadColour&, const ReadColour&) = default;
};

// One CSS colour, read as a browser reads the value of `color`, with CSS white space (and
// comments) around it and its names and functions in any letter case:
//   #RGB, #RGBA, #RRGGBB, #RRGGBBAA, and RRGGBB without the "#" (the form this program copies);
//   rgb() and rgba(), with commas (all numbers or all percentages) or with spaces and an
//   optional "/ alpha" (numbers, percentages and none mixed);
//   hsl() and hsla(), the hue a number or an angle (deg, grad, rad, turn), likewise;
//   CSS's named colours, and transparent.
// A function left open at the end of the text is closed there, as in a browser.
// Values out of range are clamped as CSS clamps them; channels are rounded to the nearest byte,
// halves upwards. Nothing for any other text, including one holding more than one colour, a
// colour that depends on where it is used (currentcolor, the system colours) and calc().
std::optional<ReadColour> ReadCssColour(std::string_view text);

}  // namespace engine
