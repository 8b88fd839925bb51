#pragma once

#include <array>
#include <optional>

#include "engine/blend.h"
#include "engine/colour.h"
#include "platform/picture_box.h"

namespace window {

// The colour of every column of the blend bar, as the samplers read it; a column that gives no
// colour is empty.
using BlendBarColours = std::array<std::optional<engine::ColourValue>, engine::kBlendColumns>;

// Reads every column of the bar once, on its sampling row.
BlendBarColours ReadBlendBar(const platform::PictureBox& bar);

}  // namespace window
