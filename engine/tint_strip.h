#pragma once

#include <array>

#include "engine/colour.h"

namespace engine {

inline constexpr int kTintColumns = 413;        // columns 0 to 412
inline constexpr int kLastLighterColumn = 205;  // 0..205 lighter, 206..412 darker

using TintStrip = std::array<ColourValue, kTintColumns>;

// Lighter variants on the left, darker on the right; the channels carry over from column to
// column, and a channel that runs down flips between 1 and 0 rather than resting at 0.
TintStrip TintStripColours(ColourValue colour);

}  // namespace engine
