// The shaded image's size check and line plan for arbitrary sizes: a passing size is a whole
// count from 1 to 1530, and its plan draws every position once in a bar column below 255.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/shaded_image.h"

namespace {

void Require(bool holds) {
    if (!holds) std::abort();
}

void CheckPlan(int length, bool mirrored) {
    std::vector<int> drawn(static_cast<std::size_t>(length > 0 ? length : 0), -1);
    for (const engine::ShadedLine& line : engine::ShadedLinePlan(length, mirrored)) {
        Require(line.position >= 0 && line.position < length);
        Require(line.column >= 0 && line.column <= 254);
        int& colour = drawn[static_cast<std::size_t>(line.position)];
        Require(colour == -1 || colour == line.column);  // drawn again only in its own colour
        colour = line.column;
    }
    for (int colour : drawn) Require(colour != -1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < sizeof(double) + 1) return 0;
    double typed = 0;
    std::memcpy(&typed, data, sizeof typed);
    const bool mirrored = data[sizeof typed] & 1;
    if (const auto pixels = engine::ShadedImagePixels(typed)) {
        Require(*pixels >= 1 && *pixels <= 1530);
        Require(typed >= 1 && typed <= 1530);
        CheckPlan(*pixels, mirrored);
    } else {
        Require(!(typed >= 1 && typed <= 1530));
    }
    std::int32_t length = 0;
    if (size >= sizeof(double) + 1 + sizeof length) {
        std::memcpy(&length, data + sizeof(double) + 1, sizeof length);
        if (length <= 4000) CheckPlan(length, mirrored);  // beyond the largest image, bounded
    }
    return 0;
}
