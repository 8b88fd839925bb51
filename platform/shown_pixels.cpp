#include "platform/shown_pixels.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// The image pixels, one per scale unit, that fall on screen pixel p of a drawing area `pixels`
// wide showing `scale` units: those whose left (or top) edge lies on it. Where the image is coarser
// than the screen, none does, and the one that covers the pixel stands for it.
std::pair<int, int> UnitsOnPixel(int p, int pixels, double scale, int units) {
    const auto pixelOf = [&](int unit) {
        return static_cast<int>(std::floor(unit * pixels / scale));
    };
    int first = std::max(static_cast<int>(std::floor(p * scale / pixels)) - 1, 0);
    while (first < units && pixelOf(first) < p) ++first;
    int last = first;
    while (last < units && pixelOf(last) == p) ++last;
    if (first == last) {
        const int covering = static_cast<int>(std::floor(p * scale / pixels));
        return covering < units ? std::pair{covering, covering + 1} : std::pair{units, units};
    }
    return {first, last};
}

}  // namespace

void ShownPixels::setImage(int width, int height, double scaleWidth, double scaleHeight) {
    width_ = width;
    height_ = height;
    scaleWidth_ = scaleWidth;
    scaleHeight_ = scaleHeight;
    drawnAt_.assign(static_cast<std::size_t>(width) * height, 0);
    unitRangesArea_.reset();  // the units on each pixel follow the new scale
}

void ShownPixels::forgetDrawing() { std::fill(drawnAt_.begin(), drawnAt_.end(), 0); }

void ShownPixels::markColumns(int first, int count, int left, int right, int top, int bottom,
                              bool fromTheRight) {
    const std::uint64_t base = drawings_;
    drawings_ += static_cast<std::uint64_t>(count);
    if (drawnAt_.empty() || left > right || top > bottom) return;
    const auto width = static_cast<std::size_t>(width_);
    std::uint64_t* marks = drawnAt_.data() + static_cast<std::size_t>(top) * width;
    for (int x = left; x <= right; ++x) {
        const int turn = fromTheRight ? first + count - 1 - x : x - first;
        marks[x] = base + 1 + static_cast<std::uint64_t>(turn);
    }
    for (int y = top + 1; y <= bottom; ++y)
        std::copy_n(marks + left, right - left + 1, marks + (y - top) * width + left);
}

// Which units fall on which pixel depends only on the sizes: worked out once for them.
void ShownPixels::ensureUnitRanges(int areaWidth, int areaHeight) const {
    if (unitRangesArea_ == Units{areaWidth, areaHeight}) return;
    unitColumns_.resize(static_cast<std::size_t>(std::max(areaWidth, 0)));
    for (int x = 0; x < areaWidth; ++x)
        unitColumns_[static_cast<std::size_t>(x)] = UnitsOnPixel(x, areaWidth, scaleWidth_, width_);
    unitRows_.resize(static_cast<std::size_t>(std::max(areaHeight, 0)));
    for (int y = 0; y < areaHeight; ++y)
        unitRows_[static_cast<std::size_t>(y)] = UnitsOnPixel(y, areaHeight, scaleHeight_, height_);
    unitRangesArea_ = Units{areaWidth, areaHeight};
}

std::optional<ImagePixel> ShownPixels::shownAt(int px, int py, int areaWidth,
                                               int areaHeight) const {
    ensureUnitRanges(areaWidth, areaHeight);
    if (px < 0 || py < 0 || px >= areaWidth || py >= areaHeight) return std::nullopt;
    const auto [left, right] = unitColumns_[static_cast<std::size_t>(px)];
    const auto [top, bottom] = unitRows_[static_cast<std::size_t>(py)];
    std::optional<ImagePixel> shown;
    std::uint64_t latest = 0;
    for (int iy = top; iy < bottom; ++iy) {
        const std::uint64_t* marks = marksOfRow(iy);
        for (int ix = left; ix < right; ++ix) {
            if (!shown || marks[ix] >= latest) {
                shown = ImagePixel{ix, iy};
                latest = marks[ix];
            }
        }
    }
    return shown;
}

std::vector<std::optional<ImagePixel>> ShownPixels::shownArea(int areaWidth, int areaHeight) const {
    const int w = std::max(areaWidth, 0), h = std::max(areaHeight, 0);
    std::vector<std::optional<ImagePixel>> shown(static_cast<std::size_t>(w) * h);
    forEachShownRow(areaWidth, areaHeight, [&](int py, const ShownRow& row) {
        std::optional<ImagePixel>* target = shown.data() + static_cast<std::size_t>(py) * w;
        for (std::size_t px = 0; px < static_cast<std::size_t>(w); ++px) {
            if (row.imageRow < 0 && row.pixels[px].x >= 0) target[px] = row.pixels[px];
            if (row.imageRow >= 0 && row.columns[px] >= 0)
                target[px] = ImagePixel{row.columns[px], row.imageRow};
        }
    });
    return shown;
}

void ShownPixels::startShownRows(int areaWidth, int areaHeight) const {
    ensureUnitRanges(areaWidth, areaHeight);
    rowColumns_.resize(static_cast<std::size_t>(std::max(areaWidth, 0)));
    rowPixels_.resize(static_cast<std::size_t>(std::max(areaWidth, 0)));
}

// Where a screen row shows one image row, which column shows at each pixel depends only on that
// row's marks; rows drawn as whole lines or boxes share them, so the choice made for one row
// serves the next ones.
ShownPixels::ShownRow ShownPixels::shownRow(RowPass& pass, int py, int areaWidth,
                                            int areaHeight) const {
    const int w = std::max(areaWidth, 0);
    const auto [top, bottom] = unitRows_[static_cast<std::size_t>(py)];
    if (bottom - top != 1) {
        for (int px = 0; px < w; ++px)
            rowPixels_[static_cast<std::size_t>(px)] =
                shownAt(px, py, areaWidth, areaHeight).value_or(ImagePixel{-1, -1});
        pass.aboveHadColumns = false;
        return {-1, {}, rowPixels_, false};
    }
    const std::uint64_t* marks = marksOfRow(top);
    const bool sameMarks =
        pass.columnsMarks >= 0 && std::equal(marks, marks + width_, marksOfRow(pass.columnsMarks));
    if (!sameMarks) {
        for (int px = 0; px < w; ++px) {
            const auto [left, right] = unitColumns_[static_cast<std::size_t>(px)];
            int column = left < right ? left : -1;
            for (int ix = left + 1; ix < right; ++ix)
                if (marks[ix] >= marks[column]) column = ix;
            rowColumns_[static_cast<std::size_t>(px)] = column;
        }
        pass.columnsMarks = top;
    }
    const bool asRowAbove = sameMarks && pass.aboveHadColumns;
    pass.aboveHadColumns = true;
    return {top, rowColumns_, {}, asRowAbove};
}

}  // namespace platform
