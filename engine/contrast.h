#pragma once

#include "engine/colour.h"

namespace engine {

// The contrast of text against its background by the WCAG 2 formula: each colour's relative
// luminance from its linearised sRGB channels (c / 12.92 up to 0.03928, else ((c + 0.055) /
// 1.055) ^ 2.4, weighted 0.2126, 0.7152, 0.0722), and the ratio (lighter + 0.05) / (darker +
// 0.05), from 1 for equal colours to 21 for black on white.
double RelativeLuminance(ColourValue colour);
double ContrastRatio(ColourValue a, ColourValue b);

// The ratio in tenths as it is shown, rounded down, so that a shown figure never claims more
// than the ratio has: 4.499 is 4.4, below the 4.5 that AA asks, and 6.99 is 6.9, not AAA. Only
// a ratio a millionth of a tenth short of a tenth, which is arithmetic's error and no colour
// pair's, counts as that tenth.
int ContrastTenths(double ratio);

// The WCAG 2 level that a ratio of that many tenths meets for text: AAA from 7, AA from 4.5,
// AA for large text only from 3, below AA under that. It is the level of the figure shown, so
// that the two never disagree.
enum class ContrastLevel { BelowAA, AALargeTextOnly, AA, AAA };
ContrastLevel ContrastLevelOf(int tenths);

}  // namespace engine
