#pragma once

#include <cmath>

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

// The sampling rules are inline: the generators take one sample per character or pixel, and
// inlined the step is worked out once per run of samples.

// Int: the largest whole number not above v. For the usual v >= 0 that is the truncation, which
// is cheaper than std::floor in the render's per-character loop.
inline int WholePart(double v) {
    return v >= 0 ? static_cast<int>(v) : static_cast<int>(std::floor(v));
}

// Rule for text: n characters, step 254 / n, character i (1 to n) takes Int(step * i).
inline int TextSampleColumn(long long n, long long i) {
    const double step = 254.0 / static_cast<double>(n);
    return WholePart(step * static_cast<double>(i));
}
// The last of the n characters, from character i on, that takes character i's column: the
// characters i to it share one colour. The columns never fall as i grows.
long long LastCharacterOfColumn(long long n, long long i);
// Rule for images: m positions, step 255 / m, position j (0 to m - 1) takes Int(j * step).
inline int ImageSampleColumn(long long m, long long j) {
    const double step = 255.0 / static_cast<double>(m);
    return WholePart(static_cast<double>(j) * step);
}

}  // namespace engine
