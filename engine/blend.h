#pragma once

#include "engine/colour.h"

namespace engine {

inline constexpr int kBlendColumns = 256;  // columns 0 to 255 of the blend bar

// The per-channel steps of one blend, worked out once and reused for every column.
struct BlendSteps {
    Channels start;
    double red = 0;
    double green = 0;
    double blue = 0;
};

BlendSteps MakeBlendSteps(ColourValue start, ColourValue end);
ColourValue BlendColumnColour(const BlendSteps& steps, int column);
ColourValue BlendColumnColour(ColourValue start, ColourValue end, int column);

// Rule for text: n characters, step 254 / n, character i (1 to n) takes Int(step * i).
int TextSampleColumn(long long n, long long i);
// Rule for images: m positions, step 255 / m, position j (0 to m - 1) takes Int(j * step).
int ImageSampleColumn(long long m, long long j);

}  // namespace engine
