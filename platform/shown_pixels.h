#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace platform {

// A pixel of a user-scaled picture's image, which holds one pixel per scale unit.
struct ImagePixel {
    int x;
    int y;
    friend bool operator==(const ImagePixel&, const ImagePixel&) = default;
};

// Which image pixel a user-scaled picture shows at each pixel of its drawing area. The image is
// fitted into the area; where several image pixels fall on one screen pixel, the one drawn last
// shows, as on a screen drawn at its own resolution, so that a pick there reads the colour seen.
// It keeps for each image pixel which drawing set it last; the colours stay with the picture.
class ShownPixels {
public:
    // A new image of width x height pixels standing for scaleWidth x scaleHeight units, nothing
    // drawn on it yet.
    void setImage(int width, int height, double scaleWidth, double scaleHeight);
    // What was drawn so far no longer counts, as on a cleared picture.
    void forgetDrawing();

    // Each drawing call takes the next number and marks the pixels it sets with it.
    std::uint64_t nextDrawing() { return ++drawings_; }
    void markDrawn(int x, int y, std::uint64_t drawing) {
        if (!drawnAt_.empty()) drawnAt_[static_cast<std::size_t>(y) * width_ + x] = drawing;
    }
    // Columns left to right of rows top to bottom drawn as `count` boxes one after the other,
    // column first + i as the i-th of them, or as the i-th from the right.
    void markColumns(int first, int count, int left, int right, int top, int bottom,
                     bool fromTheRight);

    // The image pixel shown at screen pixel (px, py) of a drawing area of the given size: none
    // outside the area, nor where no image pixel falls on it.
    std::optional<ImagePixel> shownAt(int px, int py, int areaWidth, int areaHeight) const;
    // The image pixel shown at every pixel of the area, row by row.
    std::vector<std::optional<ImagePixel>> shownArea(int areaWidth, int areaHeight) const;
    // A screen row of the area as the image pixels it shows. Where it shows one image row,
    // `imageRow` is that row and `columns` holds for each screen pixel the image column shown
    // there; otherwise `imageRow` is negative and `pixels` holds each pixel's image pixel. A
    // negative column or x: none shows there. `asRowAbove`: the columns are those of the row
    // above, from an image row of the same marks.
    struct ShownRow {
        int imageRow;
        std::span<const int> columns;
        std::span<const ImagePixel> pixels;
        bool asRowAbove;
    };
    // Calls showRow(py, row) for each row of the area, top to bottom. The spans are valid during
    // the call only, and it must not draw. A picture repainted at every move of a drag fits its
    // image this way, with nothing allocated for the whole area, and copies a row the same as the
    // one above.
    template <typename ShowRow>
    void forEachShownRow(int areaWidth, int areaHeight, ShowRow&& showRow) const {
        RowPass pass;
        startShownRows(areaWidth, areaHeight);
        for (int py = 0; py < std::max(areaHeight, 0); ++py)
            showRow(py, shownRow(pass, py, areaWidth, areaHeight));
    }

private:
    using Units = std::pair<int, int>;  // [first, last) of the image pixels on a screen pixel
    void ensureUnitRanges(int areaWidth, int areaHeight) const;
    struct RowPass {
        int columnsMarks = -1;  // the image row whose marks chose the columns kept
        bool aboveHadColumns = false;
    };
    void startShownRows(int areaWidth, int areaHeight) const;
    ShownRow shownRow(RowPass& pass, int py, int areaWidth, int areaHeight) const;
    const std::uint64_t* marksOfRow(int y) const {
        return drawnAt_.data() + static_cast<std::size_t>(y) * width_;
    }

    int width_ = 0;
    int height_ = 0;
    double scaleWidth_ = 0;
    double scaleHeight_ = 0;
    // Which drawing set each image pixel last, counted since the start; 0 for none.
    std::vector<std::uint64_t> drawnAt_;
    std::uint64_t drawings_ = 0;
    // The units that fall on each screen column and row, for the area they were made for.
    mutable std::vector<Units> unitColumns_;
    mutable std::vector<Units> unitRows_;
    mutable std::optional<Units> unitRangesArea_;
    // The last row worked out in a pass over the area, kept from paint to paint.
    mutable std::vector<int> rowColumns_;
    mutable std::vector<ImagePixel> rowPixels_;
};

}  // namespace platform
