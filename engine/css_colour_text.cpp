#include "engine/css_colour_text.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {

namespace {

constexpr std::array<double, kMostHslDecimals + 1> kPowersOfTen = {1, 10, 100, 1000};

// One figure of a component and its part of the hsl-to-rgb rule.
struct Candidate {
    HslFigure figure;
    double part = 0;
};

// The figures of one component at 0 to kMostHslDecimals decimals, worked out once per colour.
using Candidates = std::array<Candidate, kMostHslDecimals + 1>;

Candidates HueCandidates(double exact) {
    Candidates candidates;
    for (int d = 0; d <= kMostHslDecimals; ++d) {
        HslFigure figure = RoundedFigure(exact, d);
        if (figure.scaled ==
            360 * static_cast<long long>(kPowersOfTen[static_cast<std::size_t>(d)]))
            figure.scaled = 0;
        candidates[static_cast<std::size_t>(d)] = {figure, HslRule::Sector(figure.value())};
    }
    return candidates;
}

Candidates PercentCandidates(double exact) {
    Candidates candidates;
    for (int d = 0; d <= kMostHslDecimals; ++d) {
        const HslFigure figure = RoundedFigure(exact, d);
        candidates[static_cast<std::size_t>(d)] = {figure, HslRule::Fraction(figure.value())};
    }
    return candidates;
}

// Whether a channel of the rule rounds to the byte, clear of the halfway points: a figure whose
// channel lands on a half, such as hsl(319, 75%, 40%) with green 0.4 - 0.3 = 0.1 = 25.5 / 255,
// rounds one way or the other by the last bit of the arithmetic, and Chromium's goes the other
// way from the rule's in doubles.
bool RoundsClearlyTo(double fraction, int byte) {
    return std::abs(fraction * 255.0 - byte) <= 0.5 - kHslMargin;
}

// The three figures give back the colour, channel by channel so that most tries end at the first.
bool GivesBack(const Candidate& hue, const Candidate& saturation, const Candidate& lightness,
               const Channels& target) {
    const HslRule rule(hue.part, saturation.part, lightness.part);
    return RoundsClearlyTo(rule.fraction(0), target.red) &&
           RoundsClearlyTo(rule.fraction(8), target.green) &&
           RoundsClearlyTo(rule.fraction(4), target.blue);
}

std::string FigureText(HslFigure figure) {
    const auto power =
        static_cast<long long>(kPowersOfTen[static_cast<std::size_t>(figure.decimals)]);
    std::string text = std::to_string(figure.scaled / power);
    if (figure.decimals == 0) return text;
    std::string fraction = std::to_string(figure.scaled % power);
    text += '.';
    text.append(static_cast<std::size_t>(figure.decimals) - fraction.size(), '0');
    return text + fraction;
}

}  // namespace

double HslFigure::value() const {
    return static_cast<double>(scaled) / kPowersOfTen[static_cast<std::size_t>(decimals)];
}

HslFigure RoundedFigure(double exact, int decimals) {
    const double power = kPowersOfTen[static_cast<std::size_t>(decimals)];
    return {std::llround(exact * power), decimals};
}

std::string RgbText(ColourValue colour) {
    const Channels c = SplitChannels(colour);
    return "rgb(" + std::to_string(c.red) + ", " + std::to_string(c.green) + ", " +
           std::to_string(c.blue) + ")";
}

// Shortest first, counting the decimals of all three figures: at most 35 tries for a colour
// that needs two decimals in each, one for most of the rest.
HslFigures ShortestHsl(ColourValue colour) {
    const Hsl exact = ColourToHsl(colour);
    const Candidates hues = HueCandidates(exact.hue);
    const Candidates saturations = PercentCandidates(exact.saturation);
    const Candidates lightnesses = PercentCandidates(exact.lightness);
    const Channels target = ChannelBytes(colour);
    constexpr int kMost = kMostHslDecimals;
    for (int total = 0; total <= 3 * kMost; ++total) {
        for (int dh = 0; dh <= std::min(total, kMost); ++dh) {
            for (int ds = 0; ds <= std::min(total - dh, kMost); ++ds) {
                const int dl = total - dh - ds;
                if (dl > kMost) continue;
                const Candidate& hue = hues[static_cast<std::size_t>(dh)];
                const Candidate& saturation = saturations[static_cast<std::size_t>(ds)];
                const Candidate& lightness = lightnesses[static_cast<std::size_t>(dl)];
                if (GivesBack(hue, saturation, lightness, target))
                    return {hue.figure, saturation.figure, lightness.figure};
            }
        }
    }
    // Not reached: three decimals of each are far finer than a byte.
    return {hues[kMost].figure, saturations[kMost].figure, lightnesses[kMost].figure};
}

std::string HslText(ColourValue colour) {
    const HslFigures figures = ShortestHsl(colour);
    return "hsl(" + FigureText(figures.hue) + ", " + FigureText(figures.saturation) + "%, " +
           FigureText(figures.lightness) + "%)";
}

}  // namespace engine
