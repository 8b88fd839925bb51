#include "platform/bitmap.h"

#include "platform/colour_conversion.h"

namespace platform {

Bitmap::Bitmap(QImage image) : image_(std::move(image)) {}

Bitmap Bitmap::Filled(int width, int height, ColourValue colour) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(ToQRgb(colour));
    return Bitmap(std::move(image));
}

std::optional<ColourValue> Bitmap::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= image_.width() || y >= image_.height()) return std::nullopt;
    return FromQRgb(image_.pixel(x, y));
}

}  // namespace platform
