#include "engine/contrast.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

double Linear(int channel) {
    const double c = channel / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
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
