#pragma once

#include <QColor>
#include <QRgb>
#include <cstdio>
#include <ostream>

namespace e2e {

// A screen pixel's colour, compared channel by channel and printed as "#RRGGBB (r, g, b)".
struct Pixel {
    int red = 0;
    int green = 0;
    int blue = 0;

    static Pixel fromRgb(QRgb rgb) { return {qRed(rgb), qGreen(rgb), qBlue(rgb)}; }
    // 0xRRGGBB, the way colours are written in HTML and in hex text.
    static Pixel fromHex(unsigned rrggbb) {
        return {static_cast<int>((rrggbb >> 16) & 0xFF), static_cast<int>((rrggbb >> 8) & 0xFF),
                static_cast<int>(rrggbb & 0xFF)};
    }

    friend bool operator==(const Pixel&, const Pixel&) = default;
};

inline std::ostream& operator<<(std::ostream& out, const Pixel& pixel) {
    char hex[8];
    std::snprintf(hex, sizeof hex, "#%02X%02X%02X", pixel.red, pixel.green, pixel.blue);
    return out << hex << " (" << pixel.red << ", " << pixel.green << ", " << pixel.blue << ")";
}

}  // namespace e2e
