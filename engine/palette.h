#pragma once

#include <vector>

#include "engine/colour.h"

namespace engine {

inline constexpr int kPaletteWidth = 209;
inline constexpr int kPaletteHeight = 79;

// Pixel (x, y) of the palette picture: pure hues across, lightened towards the top and
// darkened towards the bottom.
ColourValue PalettePixel(int x, int y);

// The whole picture, row by row (index y * kPaletteWidth + x).
std::vector<ColourValue> PalettePicture();

}  // namespace engine
