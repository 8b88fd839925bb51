#pragma once

#include <string>
#include <vector>

#include "engine/colour.h"

namespace engine {

enum class GradientDirection { ToRight, ToBottom };

// Below this many positions along its axis the shaded image is bands a pixel or more wide, each
// a blend-bar column of its own, and the CSS gives each band hard stops; from it on, a gradient
// with few stops is drawn within a step of the image.
inline constexpr int kSmoothGradientPositions = 256;

// The most a smooth gradient's straight runs between stops may stray from the image's colour,
// per channel, at a pixel's centre. The browser rounds what it draws to a byte, less than half a
// step more, which keeps every pixel within 2 of the image; a tighter bound costs tens of stops
// for a blend whose channels step at different columns.
inline constexpr double kGradientTolerance = 1.5;

// "background: linear-gradient(to right, ...);" that draws, at the image's own size, the colours
// the lines of the shaded image have: `lines` holds one colour per position along the axis, in
// order. Stop positions are percentages, so the same declaration stretches over a larger box.
// Hard stops (a colour with two positions) mark the bands' edges; beyond the first and the last
// smooth stop the browser keeps their colours, as the image's outer runs do. A mirrored image gets
// a stop at its middle, its innermost colour, the nearest it comes to the end colour.
std::string CssGradientDeclaration(const std::vector<ColourValue>& lines,
                                   GradientDirection direction);

// A smooth stop: a colour at a place along the axis, in pixels from its start.
struct GradientStop {
    double place;
    ColourValue colour;
    friend bool operator==(const GradientStop&, const GradientStop&) = default;
};

// The image is runs of lines of one colour (a blend-bar column each, or several equal ones).
// A straight blend steps by a whole channel value at a time, so the straight line through it
// passes the middle of each run: the smooth stops sit at the middles of the first run, the last,
// and as few between as keep every line's centre within kGradientTolerance of the straight run
// through the stops either side.
std::vector<GradientStop> SmoothGradientStops(const std::vector<ColourValue>& lines);

}  // namespace engine
