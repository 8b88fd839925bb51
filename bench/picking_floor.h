#pragma once

#include <QImage>
#include <QLabel>
#include <QString>
#include <array>

#include "engine/tint_strip.h"
#include "floor_widgets.h"

// The engine's colours in Qt's form, and the floor of picking from the palette: the palette, the
// tint strip, the picked-colour swatch and the hex text as plain widgets at the window's places.
namespace bench {

inline constexpr int kStripPixels = 207;
inline constexpr int kStripRows = 15;

using Tints = std::array<QRgb, engine::kTintColumns>;
Tints TintsOf(QRgb picked);
// The strip's or the blend bar's screen pixels, for a floor that draws only those: the column of
// `units` scale units under each pixel.
std::array<QRgb, kStripPixels> ShownRow(const QRgb* columns, int units);
QString HexText(QRgb colour);
QImage PaletteImage();

// A pick colours the swatch, writes the hex text and draws the strip's shown pixels as one row
// copied down; a press or a drag on the palette picks its pixel, and a click on the swatch draws
// the strip of its colour again.
class PickingFloor {
public:
    explicit PickingFloor(QWidget& window);
    void pick(QRgb colour);
    bool shows(QRgb colour) const;

    ImageView* palette;
    ImageView* strip;
    Swatch* swatch;
    QLabel* hex;

private:
    void drawStrip(QRgb colour);
};

}  // namespace bench
