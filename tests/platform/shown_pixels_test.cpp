/*
 * Checks which image pixel is seen at a screen pixel when an image is fitted into an area of
 * another size, where several image pixels can land on one screen pixel. A case names a picture
 * and the drawing steps made on it; Drawn replays the steps into a ShownPixels, which the tests
 * then question. The first test compares single pixels with answers worked out by hand. The second
 * compares the whole area with those single-pixel answers, so it proves little if the first one
 * fails.
 */
#include "platform/shown_pixels.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <vector>

namespace platform {
// Found by argument-dependent lookup, so a failure shows image pixels as (x, y).
void PrintTo(const ImagePixel& pixel, std::ostream* os) {
    *os << '(' << pixel.x << ", " << pixel.y << ')';
}
}  // namespace platform

namespace platform_test {
namespace {

using platform::ImagePixel;
using platform::ShownPixels;

struct Size {
    int width;
    int height;
};

// An image of `image` pixels fitted into an area of `area` pixels, one image pixel per scale unit
// unless the scale is `scaleWidth` units wide.
struct Picture {
    Size image;
    Size area;
    // Zero means as many units as the image is wide. With 255 units for 256 columns, the last
    // column falls outside the area.
    double scaleWidth = 0;
};

// One drawing call on the image: a box, columns drawn one box each, or a clear.
struct Step {
    enum Kind { Box, ColumnsFromTheLeft, ColumnsFromTheRight, Clear } kind;
    // Both corners belong to the box, so 0 to 3 is four columns and equal corners make one pixel.
    // A Clear ignores them.
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

Step Pixel(int x, int y) { return {Step::Box, x, y, x, y}; }

// Replays the steps in the order given, which matters because a later drawing covers an earlier
// one.
ShownPixels Drawn(const Picture& picture, const std::vector<Step>& steps) {
    const Size image = picture.image;
    ShownPixels shown;
    shown.setImage(image.width, image.height,
                   picture.scaleWidth > 0 ? picture.scaleWidth : image.width, image.height);
    for (const Step& step : steps) {
        if (step.kind == Step::Clear) {
            shown.forgetDrawing();
        } else if (step.kind == Step::Box) {
            // One drawing number serves the whole box, so its pixels count as drawn together,
            // while two Pixel steps get two numbers and therefore an order.
            const auto drawing = shown.nextDrawing();
            for (int y = step.top; y <= step.bottom; ++y)
                for (int x = step.left; x <= step.right; ++x) shown.markDrawn(x, y, drawing);
        } else {
            // The second argument is the number of columns with both ends counted: 0 to 412 gives
            // 413.
            shown.markColumns(step.left, step.right - step.left + 1, step.left, step.right,
                              step.top, step.bottom, step.kind == Step::ColumnsFromTheRight);
        }
    }
    return shown;
}

TEST(ShownPixels, TheImagePixelDrawnLastShowsAtEachScreenPixel) {
    struct Case {
        const char* name;
        Picture picture;
        std::vector<Step> steps;
        int px;
        int py;
        std::optional<ImagePixel> shown;
    };
    // Four units on two pixels put units 0 and 1 on pixel 0. Undrawn, unit 1 shows; drawn as 1 and
    // then 0, unit 0 shows; after a clear it is unit 1 again. On the blend bar, 255 units share
    // 207 pixels: unit 254 starts at 254 * 207 / 255, about 206.2, hence on the last pixel, 206.
    // Unit 255 starts at 207, just outside, and does not show although it was drawn.
    const Case cases[] = {
        {"one unit per pixel shows that unit", {{4, 1}, {4, 1}}, {}, 2, 0, ImagePixel{2, 0}},
        {"of two units on a pixel that nothing drew, the later one shows",
         {{4, 1}, {2, 1}},
         {},
         0,
         0,
         ImagePixel{1, 0}},
        {"of two units on a pixel, the one drawn last shows",
         {{4, 1}, {2, 1}},
         {Pixel(1, 0), Pixel(0, 0)},
         0,
         0,
         ImagePixel{0, 0}},
        {"a drawing that was cleared no longer counts",
         {{4, 1}, {2, 1}},
         {Pixel(1, 0), Pixel(0, 0), {Step::Clear}},
         0,
         0,
         ImagePixel{1, 0}},
        {"of two rows on a screen row, the one drawn last shows",
         {{1, 4}, {1, 2}},
         {Pixel(0, 1), Pixel(0, 0)},
         0,
         0,
         ImagePixel{0, 0}},
        {"columns drawn from the right leave the leftmost drawn last",
         {{4, 1}, {2, 1}},
         {{Step::ColumnsFromTheRight, 0, 0, 3, 0}},
         0,
         0,
         ImagePixel{0, 0}},
        {"columns drawn from the left leave the rightmost drawn last",
         {{4, 1}, {2, 1}},
         {{Step::ColumnsFromTheLeft, 0, 0, 3, 0}},
         0,
         0,
         ImagePixel{1, 0}},
        {"an image coarser than the screen: the unit covering the pixel stands for it",
         {{2, 1}, {4, 1}},
         {},
         3,
         0,
         ImagePixel{1, 0}},
        {"the blend bar's last screen column shows column 254: 255 lies past the edge",
         {{256, 15}, {207, 15}, 255},
         {Pixel(255, 3)},
         206,
         3,
         ImagePixel{254, 3}},
        {"right of the area nothing shows", {{4, 1}, {4, 1}}, {}, 4, 0, std::nullopt},
        {"left of the area nothing shows", {{4, 1}, {4, 1}}, {}, -1, 0, std::nullopt},
        {"below the area nothing shows", {{4, 2}, {4, 2}}, {}, 0, 2, std::nullopt},
    };
    for (const Case& c : cases) {
        const ShownPixels shown = Drawn(c.picture, c.steps);
        const Size area = c.picture.area;
        // Two empty optionals compare equal, which is how the cases outside the area pass.
        EXPECT_EQ(shown.shownAt(c.px, c.py, area.width, area.height), c.shown) << c.name;
    }
}

// The whole area is worked out row by row, reusing the columns chosen for a row of the same
// marks: it must show what each pixel on its own shows.
TEST(ShownPixels, TheWholeAreaShowsWhatEachPixelShows) {
    struct Case {
        const char* name;
        Picture picture;
        std::vector<Step> steps;
    };
    // Chosen so that columns picked for one row would be wrong for another. In the blend bar, rows
    // 4 to 6 and row 0 carry later marks than the rows around them, so a choice reused across them
    // would show the wrong column.
    const Case cases[] = {
        {"blend bar columns drawn one by one, some rows again",
         {{256, 15}, {207, 15}, 255},
         {{Step::ColumnsFromTheLeft, 0, 0, 255, 14}, {Step::Box, 10, 4, 40, 6}, Pixel(1, 0)}},
        {"tint strip columns drawn from the right",
         {{413, 15}, {207, 15}},
         {{Step::ColumnsFromTheRight, 0, 0, 412, 14}}},
        {"rows that share a screen row",
         {{20, 30}, {7, 11}},
         {{Step::Box, 0, 3, 19, 3}, Pixel(5, 2)}},
        {"an image coarser than the screen", {{3, 2}, {10, 5}}, {Pixel(2, 1)}},
    };
    for (const Case& c : cases) {
        const ShownPixels shown = Drawn(c.picture, c.steps);
        const Size size = c.picture.area;
        const std::vector<std::optional<ImagePixel>> area =
            shown.shownArea(size.width, size.height);
        // Stops here on a wrong size, since the loops below index the vector without a check.
        // Pixels are stored row after row: in an area 10 wide, pixel (2, 1) is entry 12.
        ASSERT_EQ(area.size(), static_cast<std::size_t>(size.width * size.height)) << c.name;
        for (int py = 0; py < size.height; ++py)
            for (int px = 0; px < size.width; ++px)
                EXPECT_EQ(area[static_cast<std::size_t>(py * size.width + px)],
                          shown.shownAt(px, py, size.width, size.height))
                    << c.name << " at " << px << ", " << py;
    }
}

}  // namespace
}  // namespace platform_test
