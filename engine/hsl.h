#pragma once

#include <cmath>

#include "engine/colour.h"

namespace engine {

// A colour as CSS writes it in hsl(): hue in degrees, saturation and lightness in percent.
struct Hsl {
    double hue = 0;
    double saturation = 0;
    double lightness = 0;
};

// The three bytes of a colour, as SplitChannels gives them, read without its floating-point
// steps: the formatter's test runs it for every colour.
inline Channels ChannelBytes(ColourValue colour) {
    const std::int32_t v = colour.value();
    return {v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF};
}

// A channel from 0 to 1 as a byte: the nearest, halves upwards, as a browser stores it.
inline int ChannelByte(double fraction) {
    const double scaled = fraction * 255.0;
    if (!(scaled > 0)) return 0;  // NaN too
    if (scaled >= 255) return 255;
    const int whole = static_cast<int>(scaled);
    return whole + (scaled - whole >= 0.5 ? 1 : 0);  // exact: no sum that could round up
}

// CSS Color 4's hsl-to-rgb rule, step for step, so that a text we write reads back as the
// browser reads it, for a hue in [0, 360) and the other two within 0 to 100. The parts that
// depend on one figure each are worked out apart, for a caller that tries many figures.
class HslRule {
public:
    static double Sector(double hue) { return hue / 30.0; }
    static double Fraction(double percent) { return percent / 100.0; }

    HslRule(double sector, double saturationFraction, double lightFraction)
        : light_(lightFraction),
          a_(saturationFraction * Least(light_, 1.0 - light_)),
          sector_(sector) {}

    // Channel n (0 red, 8 green, 4 blue) from 0 to 1, and as a byte.
    double fraction(double n) const {
        double k = n + sector_;  // below 20, so one subtraction is the remainder modulo 12
        if (k >= 12.0) k -= 12.0;
        return light_ - a_ * Most(-1.0, Least(Least(k - 3.0, 9.0 - k), 1.0));
    }
    int channel(double n) const { return ChannelByte(fraction(n)); }
    ColourValue colour() const { return MakeColour(channel(0), channel(8), channel(4)); }

private:
    // Math.min and Math.max for the numbers that arise here, none of them NaN; inline where
    // std::fmin would be a library call, for its NaN rules.
    static double Least(double a, double b) { return b < a ? b : a; }
    static double Most(double a, double b) { return b > a ? b : a; }

    double light_;
    double a_;
    double sector_;
};

// The whole rule: the hue taken modulo 360, saturation and lightness kept within 0 to 100
// first, as the browser clamps them.
inline ColourValue HslToColour(Hsl hsl) {
    double hue = std::isfinite(hsl.hue) ? std::fmod(hsl.hue, 360.0) : 0.0;
    if (hue < 0) hue += 360.0;
    const auto percent = [](double v) {
        return HslRule::Fraction(std::fmin(std::fmax(v, 0.0), 100.0));
    };
    return HslRule(HslRule::Sector(hue), percent(hsl.saturation), percent(hsl.lightness)).colour();
}

// The exact hsl() of a colour by CSS Color 4's rgb-to-hsl rule; a grey has hue 0 and
// saturation 0.
Hsl ColourToHsl(ColourValue colour);

}  // namespace engine
