/*
 * Gives the colour of one column in a blend between two colours: MakeBlendSteps() works out a step
 * per channel, and BlendColumnColour() adds the rounded-down multiple to the start channel.
 */
#include "engine/blend.h"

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

}  // namespace engine
