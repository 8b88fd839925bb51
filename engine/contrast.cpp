#include "engine/contrast.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {

namespace {

// The linear value of each of the 256 channel values, worked out once: a run takes a ratio
// for every colour its characters took.
double Linear(int channel) {
    static const std::array<double, 256> kLinear = [] {
        std::array<double, 256> linear{};
        for (int v = 0; v < 256; ++v) {
            const double c = v / 255.0;
            linear[static_cast<std::size_t>(v)] =
                c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        }
        return linear;
    }();
    return kLinear[static_cast<std::size_t>(channel)];
}

}  // namespace

double RelativeLuminance(ColourValue colour) {
    const Channels c = SplitChannels(colour);
    return 0.2126 * Linear(c.red) + 0.7152 * Linear(c.green) + 0.0722 * Linear(c.blue);
}

double ContrastRatio(ColourValue a, ColourValue b) {
    const double first = RelativeLuminance(a), second = RelativeLuminance(b);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

int ContrastTenths(double ratio) { return static_cast<int>(std::floor(ratio * 10 + 1e-6)); }

ContrastLevel ContrastLevelOf(int tenths) {
    if (tenths >= 70) return ContrastLevel::AAA;
    if (tenths >= 45) return ContrastLevel::AA;
    if (tenths >= 30) return ContrastLevel::AALargeTextOnly;
    return ContrastLevel::BelowAA;
}

}  // namespace engine
