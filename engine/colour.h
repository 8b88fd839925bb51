#pragma once

#include <cstdint>
#include <string>

namespace engine {

// A colour as red + 256 * green + 65536 * blue (0x00BBGGRR), 0 to 16777215.
using ColourValue = std::int32_t;

inline constexpr ColourValue kWhite = 16777215;
inline constexpr ColourValue kBlack = 0;

struct Channels {
    int red = 0;
    int green = 0;
    int blue = 0;
    friend bool operator==(const Channels&, const Channels&) = default;
};

// Blue first, then green, then red, each from what is left of the value.
Channels SplitChannels(ColourValue colour);
ColourValue MakeColour(int red, int green, int blue);
inline ColourValue MakeColour(Channels c) { return MakeColour(c.red, c.green, c.blue); }

// Six upper-case digits RRGGBB, red first, each channel zero-padded.
std::string ToHexText(ColourValue colour);
// The value's own upper-case hex digits without padding: reads BBGGRR with leading zeros dropped.
std::string ToRawHex(ColourValue colour);

}  // namespace engine
