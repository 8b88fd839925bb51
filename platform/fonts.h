#pragma once

#include <string>

namespace platform {

// A font as the window describes it: face, size in points, weight and slant.
struct FontSpec {
    std::string face;
    double points = 8.25;
    bool bold = false;
    bool italic = false;
    friend bool operator==(const FontSpec&, const FontSpec&) = default;
};

inline constexpr double kDotsPerInch = 96.0;

}  // namespace platform
