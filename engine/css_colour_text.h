#pragma once

#include <string>

#include "engine/colour.h"
#include "engine/hsl.h"

namespace engine {

// "rgb(51, 102, 153)": the colour as a stylesheet writes it.
std::string RgbText(ColourValue colour);

// One figure of an hsl() text: scaled / 10^decimals, as its digits are written.
struct HslFigure {
    long long scaled = 0;
    int decimals = 0;
    double value() const;
    friend bool operator==(const HslFigure&, const HslFigure&) = default;
};

struct HslFigures {
    HslFigure hue;
    HslFigure saturation;
    HslFigure lightness;
    Hsl value() const { return {hue.value(), saturation.value(), lightness.value()}; }
};

inline constexpr int kMostHslDecimals = 3;
// How far from a halfway point between two bytes, in bytes, each channel of a written hsl() must
// land, so that every browser's arithmetic rounds it to the same byte.
inline constexpr double kHslMargin = 0.001;

// The colour's exact hsl() rounded to the fewest decimals, counted over the three figures
// together, that give back the same colour by HslToColour, each channel at least kHslMargin
// from a halfway point; among equally short ones the hue keeps the fewest, then the saturation. A
// hue that rounds to 360 is written as 0. No figure ends in a zero decimal, since one decimal fewer
// would give the same value.
HslFigures ShortestHsl(ColourValue colour);

// The exact value rounded to a number of decimals, as ShortestHsl rounds it.
HslFigure RoundedFigure(double exact, int decimals);

// "hsl(210, 50%, 40%)", from ShortestHsl.
std::string HslText(ColourValue colour);

}  // namespace engine
