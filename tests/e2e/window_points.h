#pragma once

#include <QPoint>

#include "pixel.h"

namespace e2e {

// Where a user clicks on the window, in its client coordinates (the control layout): a point
// inside each control the end-to-end tests use.
constexpr QPoint kPaletteGreen{17 + 104, 17 + 40};  // palette pixel (104, 40): pure green
constexpr QPoint kPickedSwatch{60, 138};
constexpr QPoint kPasteImage{64, 162};
constexpr QPoint kHexToClipboard{176, 162};
constexpr QPoint kSevenBySevenToClipboard{176, 186};
constexpr QPoint kMakeStart{60, 266};  // "<<"
constexpr QPoint kTextImageToClipboard{352, 218};
constexpr QPoint kPasteText{296, 346};
constexpr QPoint kOpenSizePanel{120, 370};
constexpr QPoint kHeightBox{44, 321};
constexpr QPoint kShadedImageToClipboard{120, 346};  // the panel's button over the HTML one

const Pixel kGreen = Pixel::fromHex(0x00FF00);

}  // namespace e2e
