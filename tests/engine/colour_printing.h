#pragma once

#include <cstdint>
#include <ostream>

#include "engine/colour.h"

namespace engine_test {

// A colour seen as its three channels, for comparisons that print as (r, g, b) on failure.
// Channel by channel is easier to read in a failure than the number that ColourValue prints.
struct Rgb {
    int red = 0;
    int green = 0;
    int blue = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// Reads the bytes directly rather than through SplitChannels, so that it can check it. Blue is
// not masked: a value past 0xFFFFFF, or below 0, shows as a blue channel outside 0 to 255
// instead of comparing equal to a valid colour.
inline Rgb ToRgb(engine::ColourValue colour) {
    const std::int32_t value = colour.value();
    return Rgb{value & 0xFF, (value >> 8) & 0xFF, value >> 16};
}

inline Rgb ToRgb(const engine::Channels& c) { return Rgb{c.red, c.green, c.blue}; }

inline engine::ColourValue ValueOf(const Rgb& c) {
    return engine::ColourValue(c.red + 256 * c.green + 65536 * c.blue);
}

inline void PrintTo(const Rgb& c, std::ostream* os) {
    *os << '(' << c.red << ", " << c.green << ", " << c.blue << ')';
}

inline std::ostream& operator<<(std::ostream& os, const Rgb& c) {
    PrintTo(c, &os);
    return os;
}

}  // namespace engine_test
