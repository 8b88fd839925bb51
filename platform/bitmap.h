#pragma once

#include <QImage>
#include <optional>
#include <vector>

#include "engine/colour.h"

namespace platform {

using engine::ColourValue;

// A picture as the window sees it: opaque pixels, or empty.
class Bitmap {
public:
    Bitmap() = default;
    explicit Bitmap(QImage image);
    static Bitmap Filled(int width, int height, ColourValue colour);
    // A picture from its pixels, row by row.
    static Bitmap FromPixels(int width, int height, const std::vector<ColourValue>& pixels);

    bool isEmpty() const { return image_.isNull(); }
    int width() const { return image_.width(); }
    int height() const { return image_.height(); }
    std::optional<ColourValue> pixel(int x, int y) const;

    const QImage& toQImage() const { return image_; }

private:
    QImage image_;
};

}  // namespace platform
