#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>

namespace engine {

// A colour as red + 256 * green + 65536 * blue (0x00BBGGRR), 0 to 16777215 for a real colour.
// It is made only from that number, on purpose: Qt's 0xAARRGGBB integers are laid out the other
// way round, and an implicit conversion from or to an integer would swap red and blue unseen.
class ColourValue {
public:
    constexpr ColourValue() = default;
    constexpr explicit ColourValue(std::int32_t value) : value_(value) {}

    constexpr std::int32_t value() const { return value_; }
    // Sums of channels outside 0 to 255 (a blend gone wrong) give numbers outside that range.
    constexpr bool isColour() const { return value_ >= 0 && value_ <= 0xFFFFFF; }

    friend constexpr bool operator==(ColourValue, ColourValue) = default;

private:
    std::int32_t value_ = 0;
};

inline constexpr ColourValue kWhite{16777215};
inline constexpr ColourValue kBlack{0};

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

// Prints the number and its RRGGBB, as in "16711680 (0000FF)": GoogleTest finds it for failures.
void PrintTo(ColourValue colour, std::ostream* os);
std::ostream& operator<<(std::ostream& os, ColourValue colour);

}  // namespace engine
