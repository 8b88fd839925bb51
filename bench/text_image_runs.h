#pragma once

#include <QImage>
#include <QRgb>

#include "platform/character_batch.h"
#include "window/hexcol_2.h"

namespace bench {

using GlyphRuns = platform::CharacterBatch;

// The glyphs of the text image as a render of the window's whole text places and colours them,
// made beforehand from the window's own layout rule and shapes. A floor then only draws them,
// which is the least a picture of those glyphs needs, and can be compared pixel for pixel.
// `laidOut`, when given, receives how many characters fit before the picture's height limit.
GlyphRuns TextImageGlyphRuns(window::hexcol_2& w, long long* laidOut = nullptr);

// Clears the image to `background` and draws the runs into it.
void DrawGlyphRuns(QImage& image, QRgb background, const GlyphRuns& runs);

}  // namespace bench
