#include "platform/pointer_pixel.h"

#include <gtest/gtest.h>

namespace platform_test {
namespace {

// A pointer on device pixel `device` of a screen scaled by `scale`, over a picture whose left
// edge stands at `pictureLeft` logical pixels in the window, and the picture pixel that the
// screen shows on that device pixel.
struct Row {
    const char* name;
    double scale;
    double pictureLeft;
    int device;
    int shown;
};

TEST(PixelUnderPointer, IsThePixelTheDevicePixelUnderThePointerShows) {
    const Row rows[] = {
        {"unscaled", 1.0, 17, 17 + 3, 3},
        {"unscaled at the picture's edge", 1.0, 17, 17, 0},
        {"left of the picture", 1.0, 17, 16, -1},
        {"first of two device pixels at 2", 2.0, 17, 2 * (17 + 20), 20},
        {"second of two device pixels at 2, which rounding took to the next", 2.0, 17,
         2 * (17 + 20) + 1, 20},
        {"half a pixel left of the picture at 2", 2.0, 17, 2 * 17 - 1, -1},
        // At 1.25 the picture at 33 starts at device 41.25; device 66 and 67 show pixel 20, the
        // middle of 67 falling on the border of pixels 20 and 21.
        {"first device pixel at 1.25", 1.25, 33, 66, 20},
        {"a middle on a border at 1.25", 1.25, 33, 67, 20},
        {"the next pixel at 1.25", 1.25, 33, 68, 21},
        {"first device pixel at 1.5", 1.5, 17, 54, 19},
        {"a middle on a border at 1.5", 1.5, 17, 55, 19},
        {"first device pixel at 1.75", 1.75, 33, 93, 20},
        {"last device pixel at 1.75", 1.75, 33, 94, 20},
        {"the next pixel at 1.75", 1.75, 33, 95, 21},
    };
    for (const Row& row : rows) {
        const double position = row.device / row.scale - row.pictureLeft;
        EXPECT_EQ(platform::PixelUnderPointer(position, row.scale), row.shown) << row.name;
    }
}

}  // namespace
}  // namespace platform_test
