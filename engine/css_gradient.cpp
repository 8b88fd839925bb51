#include "engine/css_gradient.h"

#include <cmath>
#include <cstdio>
#include <initializer_list>

namespace engine {

namespace {

// A position along the axis as a percentage with at most four decimals, trailing zeros dropped:
// at 1530 pixels that lies within a thousandth of a pixel of the exact place.
std::string PercentText(double fraction) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.4f", fraction * 100.0);
    std::string text(buffer);
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    if (text == "-0") text = "0";
    text.push_back('%');
    return text;
}

// "#RRGGBB" and its positions, each after a blank.
void AppendStop(std::string& stops, ColourValue colour, std::initializer_list<double> fractions) {
    if (!stops.empty()) stops.append(", ");
    stops.append("#").append(ToHexText(colour));
    for (const double fraction : fractions) stops.append(" ").append(PercentText(fraction));
}

// The runs of equal colour along the axis, as [first, end) line ranges.
struct Run {
    std::size_t first;
    std::size_t end;
    double middle() const { return (static_cast<double>(first) + static_cast<double>(end)) / 2.0; }
};

std::vector<Run> RunsOf(const std::vector<ColourValue>& lines) {
    std::vector<Run> runs;
    std::size_t first = 0;
    for (std::size_t k = 1; k <= lines.size(); ++k) {
        if (k < lines.size() && lines[k] == lines[first]) continue;
        runs.push_back({first, k});
        first = k;
    }
    return runs;
}

// Whether every line whose centre lies between the two stops is within the tolerance of the
// straight run between them, per channel.
bool RunFits(const std::vector<ColourValue>& lines, const GradientStop& from,
             const GradientStop& to) {
    const Channels a = SplitChannels(from.colour);
    const Channels b = SplitChannels(to.colour);
    const double span = to.place - from.place;
    for (auto k = static_cast<std::size_t>(from.place); k < lines.size(); ++k) {
        const double centre = static_cast<double>(k) + 0.5;
        if (centre < from.place) continue;
        if (centre > to.place) break;
        const double t = (centre - from.place) / span;
        const Channels c = SplitChannels(lines[k]);
        const auto strays = [&](int start, int end, int actual) {
            return std::abs(start + (end - start) * t - actual) > kGradientTolerance;
        };
        if (strays(a.red, b.red, c.red) || strays(a.green, b.green, c.green) ||
            strays(a.blue, b.blue, c.blue))
            return false;
    }
    return true;
}

// Bands: each run of equal colour from its first pixel's edge to its last one's.
std::string BandStops(const std::vector<ColourValue>& lines) {
    const double length = static_cast<double>(lines.size());
    std::string stops;
    for (const Run& run : RunsOf(lines))
        AppendStop(
            stops, lines[run.first],
            {static_cast<double>(run.first) / length, static_cast<double>(run.end) / length});
    return stops;
}

std::string SmoothStops(const std::vector<ColourValue>& lines) {
    const double length = static_cast<double>(lines.size());
    std::string stops;
    const std::vector<GradientStop> smooth = SmoothGradientStops(lines);
    // One colour throughout still needs two stops: its one stop then spans the whole axis.
    if (smooth.size() == 1) {
        AppendStop(stops, smooth.front().colour, {0.0, 1.0});
        return stops;
    }
    for (const GradientStop& stop : smooth) {
        AppendStop(stops, stop.colour, {stop.place / length});
    }
    return stops;
}

}  // namespace

// Greedy: each straight run reaches as far as it still fits. A straight blend needs few.
std::vector<GradientStop> SmoothGradientStops(const std::vector<ColourValue>& lines) {
    std::vector<GradientStop> stops;
    const std::vector<Run> runs = RunsOf(lines);
    const auto stopAt = [&](std::size_t i) {
        return GradientStop{runs[i].middle(), lines[runs[i].first]};
    };
    if (runs.empty()) return stops;
    std::size_t from = 0;
    stops.push_back(stopAt(from));
    while (from + 1 < runs.size()) {
        std::size_t to = from + 1;
        while (to + 1 < runs.size() && RunFits(lines, stopAt(from), stopAt(to + 1))) ++to;
        stops.push_back(stopAt(to));
        from = to;
    }
    return stops;
}

std::string CssGradientDeclaration(const std::vector<ColourValue>& lines,
                                   GradientDirection direction) {
    const char* towards = direction == GradientDirection::ToRight ? "to right" : "to bottom";
    const bool bands = lines.size() < static_cast<std::size_t>(kSmoothGradientPositions);
    std::string declaration = "background: linear-gradient(";
    declaration.append(towards).append(", ");
    declaration.append(bands ? BandStops(lines) : SmoothStops(lines)).append(");");
    return declaration;
}

}  // namespace engine
