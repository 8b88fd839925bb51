#include "platform/pointer_pixel.h"

#include <cmath>

namespace platform {

int PixelUnderPointer(double position, double devicePixelRatio) {
    // A position read back from a scaled one lands a rounding error either side of a border.
    constexpr double kRounding = 1.0 / 4096;
    const double middle = position + 0.5 / devicePixelRatio;
    return static_cast<int>(std::ceil(middle - kRounding)) - 1;
}

}  // namespace platform
