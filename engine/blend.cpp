#include "engine/blend.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// The quotient is taken first and then negated; the rounding of the result depends on it.
double ChannelStep(int start, int end) { return -((static_cast<double>(start) - end) / 255.0); }

// Rounds downward, not toward zero: from 200 to 100 the step is about -0.392, so column 1 gives -1
// + 200 = 199, while from 100 to 200 it stays at 100.
int ChannelAt(double step, int start, int column) {
    return static_cast<int>(std::floor(step * column)) + start;
}

}  // namespace

BlendSteps MakeBlendSteps(ColourValue start, ColourValue end) {
    const Channels s = SplitChannels(start);
    const Channels e = SplitChannels(end);
    return BlendSteps{s, ChannelStep(s.red, e.red), ChannelStep(s.green, e.green),
                      ChannelStep(s.blue, e.blue)};
}

ColourValue BlendColumnColour(const BlendSteps& steps, int column) {
    return MakeColour(ChannelAt(steps.red, steps.start.red, column),
                      ChannelAt(steps.green, steps.start.green, column),
                      ChannelAt(steps.blue, steps.start.blue, column));
}

ColourValue BlendColumnColour(ColourValue start, ColourValue end, int column) {
    return BlendColumnColour(MakeBlendSteps(start, end), column);
}

// The next column starts near (column + 1) / step; a product that rounds the other way moves
// the start by a character or so, which the exact rule then settles.
long long LastCharacterOfColumn(long long n, long long i) {
    const int column = TextSampleColumn(n, i);
    const double step = 254.0 / static_cast<double>(n);
    long long last = std::clamp(static_cast<long long>((column + 1) / step), i, n);
    while (last < n && TextSampleColumn(n, last + 1) == column) ++last;
    while (TextSampleColumn(n, last) != column) --last;
    return last;
}

}  // namespace engine
