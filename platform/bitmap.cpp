/*
 * Wraps an image in a shared, constant pointer that is null for an empty picture. The constructor
 * turns a null QImage into that null pointer and both factories end there, so the other methods
 * need to test only the pointer.
 */
#include "platform/bitmap.h"

#include <QImage>

#include "platform/colour_conversion.h"

namespace platform {

Bitmap::Bitmap(QImage image) {
    if (!image.isNull()) image_ = std::make_shared<const QImage>(std::move(image));
}

bool Bitmap::isEmpty() const { return !image_; }
int Bitmap::width() const { return image_ ? image_->width() : 0; }
int Bitmap::height() const { return image_ ? image_->height() : 0; }

const QImage& Bitmap::toQImage() const {
    static const QImage none;
    return image_ ? *image_ : none;
}

Bitmap Bitmap::Filled(int width, int height, ColourValue colour) {
    // A width or height of 0 gives a null QImage, and so an empty picture.
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(ToQRgb(colour));
    return Bitmap(std::move(image));
}

Bitmap Bitmap::FromPixels(int width, int height, const std::vector<ColourValue>& pixels) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x)
            row[x] = ToQRgb(pixels.at(static_cast<std::size_t>(y) * width + x));
    }
    return Bitmap(std::move(image));
}

std::optional<ColourValue> Bitmap::pixel(int x, int y) const {
    // An empty picture has width and height 0, so this also keeps a null image_ from being read
    // below.
    if (x < 0 || y < 0 || x >= width() || y >= height()) return std::nullopt;
    return FromQRgb(image_->pixel(x, y));
}

}  // namespace platform
