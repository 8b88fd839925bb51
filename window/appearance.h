#pragma once

#include <array>

#include "engine/colour.h"
#include "platform/fonts.h"

namespace window {

// The window's caption, also the title of its message boxes.
inline constexpr const char* kWindowCaption = "Huevane...";
inline constexpr int kClientWidth = 490;
inline constexpr int kClientHeight = 392;
inline constexpr engine::ColourValue kLightGrey{0xC0C0C0};
inline constexpr engine::ColourValue kRed{0x0000FF};

// Where the controls nobody sees are kept: beyond the right edge of the drawing area.
inline constexpr int kOutsideLeft = 520;

// The text image's frame; the picture inside it is never lower than this.
inline constexpr int kTextFrameHeight = 185;

// The blend bar and the tint strip keep one image pixel per column.
inline constexpr int kBlendScaleWidth = 255;
inline constexpr int kTintScaleWidth = 413;
inline constexpr int kStripScaleHeight = 15;
// Every sampler reads the blend bar on this row; all rows of a column carry the same colour.
inline constexpr int kSamplingRow = 7;

// How long the note that says what an export copied stays, unless the mouse moves first.
inline constexpr int kNoteMilliseconds = 2000;

struct HtmlSize {
    const char* item;
    int points;
};

// The size list: the HTML size before the full stop, the text image's points four times it.
inline constexpr std::array<HtmlSize, 7> kHtmlSizes{{
    {"1. XX-Small", 4},
    {"2. X-Small", 8},
    {"3. Small", 12},
    {"4. Medium", 16},
    {"5. Large", 20},
    {"6. X-Large", 24},
    {"7. XX-Large", 28},
}};

inline const platform::FontSpec kBoldControlFont{"MS Sans Serif", 8.25, true, false};
inline const platform::FontSpec kRegularControlFont{"MS Sans Serif", 8.25, false, false};
inline const platform::FontSpec kTextBoxFont{"MS Sans Serif", 9.75, true, false};
inline constexpr double kStartImagePoints = 3.75;

}  // namespace window
