/*
 * Splits a colour number into channels, joins channels back and writes colours as text.
 * ToHexText() builds on SplitChannels() and serves PrintTo() in turn. ToRawHex() works on the
 * number itself.
 */
#include "engine/colour.h"

#include <cmath>
#include <ostream>

namespace engine {

namespace {

constexpr double kBlueWeight = 65536.0;  // 16^4
constexpr double kGreenWeight = 256.0;   // 16^2

int WholePart(double v) { return static_cast<int>(std::floor(v)); }

void AppendHexDigits(std::string& out, unsigned value, int minDigits) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    char buffer[8];
    int count = 0;
    // Runs at least once, so 0 still gives one digit.
    do {
        buffer[count++] = kDigits[value & 0xF];
        value >>= 4;
    } while (value != 0);
    for (int pad = count; pad < minDigits; ++pad) out.push_back('0');
    while (count > 0) out.push_back(buffer[--count]);
}

}  // namespace

Channels SplitChannels(ColourValue colour) {
    const double c = colour.value();
    Channels channels;
    // For 1193046, 18 * 65536 leaves 13398, then 52 * 256 leaves red 86. Rounding down keeps green
    // and red within 0 to 255 for a negative value too: -1 splits into blue -1, green 255, red
    // 255.
    channels.blue = WholePart(c / kBlueWeight);
    channels.green = WholePart((c - channels.blue * kBlueWeight) / kGreenWeight);
    channels.red = WholePart(c - channels.blue * kBlueWeight - channels.green * kGreenWeight);
    return channels;
}

ColourValue MakeColour(int red, int green, int blue) {
    // Nothing is clamped, so a channel past 255 carries into the next: red 256 equals green 1.
    return ColourValue(red + 256 * green + 65536 * blue);
}

std::string ToHexText(ColourValue colour) {
    const Channels c = SplitChannels(colour);
    std::string text;
    text.reserve(6);
    AppendHexDigits(text, static_cast<unsigned>(c.red), 2);
    AppendHexDigits(text, static_cast<unsigned>(c.green), 2);
    AppendHexDigits(text, static_cast<unsigned>(c.blue), 2);
    return text;
}

std::string ToRawHex(ColourValue colour) {
    std::string text;
    AppendHexDigits(text, static_cast<unsigned>(colour.value()), 1);
    return text;
}

void PrintTo(ColourValue colour, std::ostream* os) {
    *os << colour.value();
    if (colour.isColour()) *os << " (" << ToHexText(colour) << ')';
}

std::ostream& operator<<(std::ostream& os, ColourValue colour) {
    PrintTo(colour, &os);
    return os;
}

}  // namespace engine
