/*
 * Fills the strip from one colour in two walks outwards from the middle, first leftwards a step
 * lighter per column, then rightwards a step darker.
 */
#include "engine/tint_strip.h"

namespace engine {

namespace {

void Lighten(int& channel) {
    ++channel;
    if (channel == 256) channel = 255;
}

void Darken(int& channel) {
    --channel;
    if (channel == -1) channel = 1;  // deliberately 1, not 0
}

}  // namespace

TintStrip TintStripColours(ColourValue colour) {
    TintStrip strip{};
    Channels c = SplitChannels(colour);
    for (int x = kLastLighterColumn; x >= 0; --x) {
        Lighten(c.red);
        Lighten(c.green);
        Lighten(c.blue);
        strip[x] = MakeColour(c);
    }
    // Start again from the given colour; otherwise column 206 would carry on from column 0.
    c = SplitChannels(colour);
    for (int x = kLastLighterColumn + 1; x < kTintColumns; ++x) {
        Darken(c.blue);
        Darken(c.green);
        Darken(c.red);
        strip[x] = MakeColour(c);
    }
    return strip;
}

}  // namespace engine
