#pragma once

#include <cstdint>
#include <optional>

#include "engine/colour.h"

namespace platform {

struct PixelLayout {
    std::uint32_t redMask = 0, greenMask = 0, blueMask = 0;
    int bytesPerPixel = 0;
    bool mostSignificantFirst = false;
};

// A pixel as the X server hands it out of an image, in its visual's layout; no colour when the
// layout is not one of true colour.
std::optional<engine::ColourValue> DecodeX11Pixel(const std::uint8_t* bytes, std::size_t size,
                                                  const PixelLayout& layout);

// The colour of the screen's device pixel under the pointer's hot spot, read from the root
// window of `window`'s screen over the program's own X11 connection. No colour when the program
// does not run on X11 or the server does not answer.
std::optional<engine::ColourValue> ReadX11PixelUnderPointer(std::uintptr_t window);

}  // namespace platform
