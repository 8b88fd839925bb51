#include "engine/palette.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {

namespace {

struct Hue {
    double red, green, blue;
};

Hue PureHue(int x) {
    const double t = 6.0 * x / 208.0;
    // In the last column t is 6; holding the sector at 5 makes f 1, which ends on magenta, where
    // sector 6 would give red.
    const int sector = x == kPaletteWidth - 1 ? 5 : static_cast<int>(std::floor(t));
    const double f = t - sector;
    switch (sector) {
        case 0: return {255 * (1 - f), 0, 255};  // magenta to blue
        case 1: return {0, 255 * f, 255};        // blue to cyan
        case 2: return {0, 255, 255 * (1 - f)};  // cyan to green
        case 3: return {255 * f, 255, 0};        // green to yellow
        case 4: return {255, 255 * (1 - f), 0};  // yellow to red
        default: return {255, 0, 255 * f};       // red to magenta
    }
}

// Falls from 206 at row 0 to about 7.4 at row 27, stays zero through row 51, then sinks to -203 at
// row 78.
double Brightness(int y) {
    if (y <= 27) return 206.0 * (28 - y) / 28.0;
    if (y <= 50) return 0.0;
    return -203.0 * (y - 51) / 27.0;
}

// Clamping matters: at (0, 0) red sums to 461 and becomes 255.
int Channel(double v) { return static_cast<int>(std::clamp(std::round(v), 0.0, 255.0)); }

}  // namespace

ColourValue PalettePixel(int x, int y) {
    const Hue h = PureHue(x);
    const double b = Brightness(y);
    return MakeColour(Channel(h.red + b), Channel(h.green + b), Channel(h.blue + b));
}

// The pixels of PalettePixel, each column's hue and each row's brightness worked out once: the
// window draws the palette as it starts.
std::vector<ColourValue> PalettePicture() {
    std::array<Hue, kPaletteWidth> hues;
    for (int x = 0; x < kPaletteWidth; ++x) hues[static_cast<std::size_t>(x)] = PureHue(x);
    std::vector<ColourValue> pixels(static_cast<std::size_t>(kPaletteWidth) * kPaletteHeight);
    auto pixel = pixels.begin();
    for (int y = 0; y < kPaletteHeight; ++y) {
        const double b = Brightness(y);
        for (const Hue& h : hues)
            *pixel++ = MakeColour(Channel(h.red + b), Channel(h.green + b), Channel(h.blue + b));
    }
    return pixels;
}

}  // namespace engine
