/*
 * Converts the engine's palette, tint and hex results to Qt types and builds plain widgets that
 * show them. Palette presses and drags go through pick, swatch clicks straight to drawStrip; both
 * turn a colour into tints, then a pixel row, then the strip image. shows computes that row again
 * and compares it with what the widgets hold.
 */
#include "picking_floor.h"

#include "engine/palette.h"
#include "platform/colour_conversion.h"
#include "window/appearance.h"

namespace bench {

Tints TintsOf(QRgb picked) {
    const engine::TintStrip strip = engine::TintStripColours(platform::FromQRgb(picked));
    Tints tints{};
    for (std::size_t column = 0; column < tints.size(); ++column)
        tints[column] = platform::ToQRgb(strip[column]);
    return tints;
}

// `columns` must hold a colour for each index ColumnAtPixel gives for `units`.
std::array<QRgb, kStripPixels> ShownRow(const QRgb* columns, int units) {
    std::array<QRgb, kStripPixels> row{};
    for (int px = 0; px < kStripPixels; ++px)
        row[static_cast<std::size_t>(px)] = columns[ColumnAtPixel(px, kStripPixels, units)];
    return row;
}

QString HexText(QRgb colour) {
    return QString::fromStdString(engine::ToHexText(platform::FromQRgb(colour)));
}

QImage PaletteImage() {
    QImage image(engine::kPaletteWidth, engine::kPaletteHeight, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, platform::ToQRgb(engine::PalettePixel(x, y)));
    return image;
}

PickingFloor::PickingFloor(QWidget& window)
    : palette(new ImageView(&window, {17, 17, 209, 79})),
      strip(new ImageView(&window, {17, 105, kStripPixels, kStripRows})),
      swatch(new Swatch(&window, {17, 129, 95, 18})),
      hex(new QLabel(&window)) {
    palette->image = PaletteImage();
    hex->setGeometry(128, 136, 97, 15);
    hex->setAutoFillBackground(true);
    hex->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QPalette red = hex->palette();
    red.setColor(QPalette::Window, Qt::red);
    hex->setPalette(red);
    // A drag can leave the image, and pixel() needs a point inside it: at a width of 200, x = 200
    // is already outside. The handlers hold `this`, so the floor must stay in place while they can
    // be called.
    palette->onPress = palette->onDrag = [this](QPoint p) {
        if (palette->image.rect().contains(p)) pick(palette->image.pixel(p));
    };
    swatch->onClick = [this] { drawStrip(swatch->colour()); };
}

void PickingFloor::pick(QRgb colour) {
    swatch->setColour(colour);
    hex->setText(HexText(colour));
    drawStrip(colour);
}

// One row of the strip is enough, as drawStrip copies the same row down the image.
bool PickingFloor::shows(QRgb colour) const {
    const auto row = ShownRow(TintsOf(colour).data(), engine::kTintColumns);
    for (int px = 0; px < kStripPixels; ++px)
        if (strip->image.pixel(px, window::kSamplingRow) != row[static_cast<std::size_t>(px)])
            return false;
    return swatch->colour() == colour && hex->text() == HexText(colour);
}

void PickingFloor::drawStrip(QRgb colour) {
    FillColumns(strip->image, ShownRow(TintsOf(colour).data(), engine::kTintColumns).data());
    strip->update();
}

}  // namespace bench
