/*
 * Turns a colour's channel bytes into a hue in degrees, worked out from whichever channel is
 * largest, and a saturation and lightness in percent.
 */
#include "engine/hsl.h"

#include <algorithm>

namespace engine {

Hsl ColourToHsl(ColourValue colour) {
    const Channels c = ChannelBytes(colour);
    const double red = c.red / 255.0;
    const double green = c.green / 255.0;
    const double blue = c.blue / 255.0;
    const double max = std::max({red, green, blue});
    const double min = std::min({red, green, blue});
    const double spread = max - min;
    Hsl hsl;
    const double light = (min + max) / 2.0;
    hsl.lightness = light * 100.0;
    // Greys leave here, since the hue below divides by the spread.
    if (spread == 0) return hsl;
    if (light > 0 && light < 1)
        hsl.saturation = (max - light) / std::min(light, 1.0 - light) * 100.0;
    double hue = 0;
    if (max == red) {
        // With green below blue the quotient is negative, and adding 6 brings it back into the
        // circle: 255, 0, 255 gives -1 + 6 = 5, or 300 degrees.
        hue = (green - blue) / spread + (green < blue ? 6.0 : 0.0);
    } else if (max == green) {
        hue = (blue - red) / spread + 2.0;
    } else {
        hue = (red - green) / spread + 4.0;
    }
    hsl.hue = hue * 60.0;
    return hsl;
}

}  // namespace engine
