#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/colour.h"

class QImage;

namespace platform {

using engine::ColourValue;

// A picture as the window sees it: opaque pixels, or empty. Its pixels never change, so copies
// share them.
class Bitmap {
public:
    Bitmap() = default;
    explicit Bitmap(QImage image);
    static Bitmap Filled(int width, int height, ColourValue colour);
    // A picture from its pixels, row by row.
    static Bitmap FromPixels(int width, int height, const std::vector<ColourValue>& pixels);

    bool isEmpty() const;
    int width() const;
    int height() const;
    std::optional<ColourValue> pixel(int x, int y) const;

    const QImage& toQImage() const;

private:
    std::shared_ptr<const QImage> image_;  // none for an empty picture
};

}  // namespace platform
