#include "engine/shaded_image.h"

#include <cmath>

#include "engine/blend.h"

namespace engine {

std::optional<int> ShadedImagePixels(double size) {
    // Written so that NaN, for which every comparison is false, is refused too.
    if (!(size >= kShadedImageMinSize && size <= kShadedImageMaxSize)) return std::nullopt;
    return static_cast<int>(std::round(size));  // halves away from zero, here upwards
}

namespace {

void AddPlainLines(int length, std::vector<ShadedLine>& lines) {
    for (int k = 0; k < length; ++k) lines.push_back({k, ImageSampleColumn(length, k)});
}

void AddMirroredLines(int length, std::vector<ShadedLine>& lines) {
    int half = length / 2;
    if (half == 0) half = 1;
    const bool odd = half != length / 2.0;
    int column = 0;
    for (int k = 0; k < half; ++k) {
        column = ImageSampleColumn(half, k);
        lines.push_back({k, column});
        lines.push_back({length - 1 - k, column});
    }
    // For length 1 the centre would be position 1, past the only line.
    if (odd && half < length) lines.push_back({half, column});
}

}  // namespace

std::vector<ShadedLine> ShadedLinePlan(int length, bool mirrored) {
    std::vector<ShadedLine> lines;
    if (length < 1) return lines;
    lines.reserve(static_cast<std::size_t>(length) + 1);
    if (mirrored) {
        AddMirroredLines(length, lines);
    } else {
        AddPlainLines(length, lines);
    }
    return lines;
}

}  // namespace engine
