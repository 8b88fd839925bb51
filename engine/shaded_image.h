#pragma once

#include <optional>
#include <vector>

namespace engine {

inline constexpr int kShadedImageMinSize = 1;
inline constexpr int kShadedImageMaxSize = 1530;

// The whole pixel count of one side of the shaded image, from the size typed into its box, or
// nothing when the size is refused: below 1, above 1530, or NaN. The size is checked as the
// real number it is, so "1.5" passes and "0.5" fails. A passing size is rounded to the nearest
// whole number, halves up (1.5 gives 2, 1529.5 gives 1530), which lies within 1 to 1530. The
// caller uses this one count both for the surface and for the line plan, so every pixel of the
// bitmap is covered by a line of the gradient.
std::optional<int> ShadedImagePixels(double size);

// One line of the gradient: the column or row at `position`, drawn across the whole surface in
// the colour of blend-bar column `column`.
struct ShadedLine {
    int position;
    int column;
    friend bool operator==(const ShadedLine&, const ShadedLine&) = default;
};

// The lines of a gradient along an axis `length` pixels long, in drawing order.
// Plain: position k (0 to length - 1) takes ImageSampleColumn(length, k), so the first line has
// the start colour and the end colour's column 255 is never reached.
// Mirrored: half = length / 2 rounded down, at least 1. For k = 0 to half - 1, positions k and
// length - 1 - k both take ImageSampleColumn(half, k); for an odd length the centre line, at
// position half, then repeats the colour of the last pair.
// Every position from 0 to length - 1 is drawn and no other: for length 1 mirrored, the centre
// line would lie at position 1, outside the axis, and is left out, so a caller may write the
// lines into its pixels without clipping. A length below 1 gives no lines.
std::vector<ShadedLine> ShadedLinePlan(int length, bool mirrored);

}  // namespace engine
