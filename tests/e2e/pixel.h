#pragma once

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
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

// Every pixel of the image has the colour; a failure names the first pixel that does not.
inline ::testing::AssertionResult IsFilledWith(const QImage& image, const Pixel& colour) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (Pixel::fromRgb(image.pixel(x, y)) != colour)
                return ::testing::AssertionFailure()
                       << "pixel " << x << ", " << y << " is " << Pixel::fromRgb(image.pixel(x, y));
    return ::testing::AssertionSuccess();
}

}  // namespace e2e
