#include "platform/persistent_image.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/colour_conversion.h"
#include "platform/font_conversion.h"

namespace platform {

namespace {

constexpr int kDotsPerMeter96 = 3780;  // 96 dots per inch

QImage MakeImage(int width, int height, ColourValue fill) {
    QImage image(width, height, QImage::Format_RGB32);
    image.setDotsPerMeterX(kDotsPerMeter96);
    image.setDotsPerMeterY(kDotsPerMeter96);
    image.fill(ToQRgb(fill));
    return image;
}

// A picture as the image holds it: opaque 32-bit pixels of the given size, transparent parts
// showing the background. An opaque picture of that size is shared, not copied, so a pasted image
// is held once, whatever resolution it was stored at: setting the resolution would copy every
// pixel, and text is only measured on the pictures drawn here. Any other depth is converted once,
// a palette to its true colours.
QImage ShownPicture(const QImage& picture, QSize size, ColourValue background) {
    if (picture.size() == size && picture.format() == QImage::Format_RGB32) return picture;
    QImage shown;
    if (picture.size() == size && !picture.hasAlphaChannel()) {
        shown = picture.convertToFormat(QImage::Format_RGB32);
    } else {
        shown = MakeImage(size.width(), size.height(), background);
        if (!picture.isNull()) {
            QPainter painter(&shown);
            painter.drawImage(0, 0, picture);
        }
    }
    shown.setDotsPerMeterX(kDotsPerMeter96);  // text measured on it stays at 96 dpi
    shown.setDotsPerMeterY(kDotsPerMeter96);
    return shown;
}

// One image pixel per scale unit.
int ToImageX(double x) { return static_cast<int>(std::floor(x)); }
int ToImageY(double y) { return static_cast<int>(std::floor(y)); }

}  // namespace

struct PersistentImage::Pixels {
    explicit Pixels(const FontSpec& font)
        : image(MakeImage(0, 0, engine::kWhite)),
          drawingQFont(ToDrawingFont(font)),
          metrics(drawingQFont, &image) {}

    QImage image;
    QFont drawingQFont;
    QFontMetrics metrics;
    std::unique_ptr<ShapedCharacters> shaped;
};

PersistentImage::PersistentImage() { p_ = std::make_unique<Pixels>(drawingFont_); }

PersistentImage::~PersistentImage() = default;

void PersistentImage::setUserScale(double scaleWidth, double scaleHeight, int imageWidth,
                                   int imageHeight) {
    userScale_ = true;
    scaleWidth_ = scaleWidth;
    scaleHeight_ = scaleHeight;
    p_->image = MakeImage(imageWidth, imageHeight, backColor_);
    shown_.setImage(p_->image.width(), p_->image.height(), scaleWidth, scaleHeight);
    imageChanged();
}

void PersistentImage::setBackColor(ColourValue colour) {
    backColor_ = colour;
    clear();
}

void PersistentImage::clear() {
    QImage& image = p_->image;
    if (image.isDetached()) {
        image.fill(ToQRgb(backColor_));
    } else {
        // Shared with a picture handed out (an export on the clipboard): a new image, rather than
        // a copy of every pixel that is about to be painted over.
        QImage fresh(image.size(), image.format());
        fresh.setDotsPerMeterX(image.dotsPerMeterX());
        fresh.setDotsPerMeterY(image.dotsPerMeterY());
        fresh.fill(ToQRgb(backColor_));
        image = std::move(fresh);
    }
    shown_.forgetDrawing();
    currentX_ = 0;
    currentY_ = 0;
    imageChanged();
}

void PersistentImage::setAreaSize(int width, int height) {
    QImage& image = p_->image;
    if (userScale_ || (image.width() == width && image.height() == height)) return;
    ++changes_;
    QImage grown = MakeImage(width, height, backColor_);
    const int rows = std::min(height, image.height());
    const int bytes = std::min(width, image.width()) * 4;
    for (int y = 0; y < rows; ++y) std::copy_n(image.constScanLine(y), bytes, grown.scanLine(y));
    image = std::move(grown);
}

void PersistentImage::verticalLine(double x, double y1, double y2, ColourValue colour) {
    QImage& image = p_->image;
    const int width = image.width(), height = image.height();
    // Clipped before anything becomes a whole pixel: a coordinate far outside the image, or none
    // at all, neither writes outside it nor overflows.
    if (x >= 0 && x < width && !std::isnan(y1) && !std::isnan(y2)) {
        const int from = ToImageY(std::clamp(y1, -1.0, static_cast<double>(height)));
        const int to = ToImageY(std::clamp(y2, -1.0, static_cast<double>(height)));
        // The rows from the start up to but not including the end, whichever way the line runs.
        const int top = std::max(from <= to ? from : to + 1, 0);
        const int end = std::min(from <= to ? to : from + 1, height);
        const QRgb rgb = ToQRgb(colour);
        const int column = ToImageX(x);
        const std::uint64_t drawing = shown_.nextDrawing();
        uchar* bits = image.bits();  // one detach for the whole line
        const qsizetype stride = image.bytesPerLine();
        for (int y = top; y < end; ++y) {
            reinterpret_cast<QRgb*>(bits + y * stride)[column] = rgb;
            shown_.markDrawn(column, y, drawing);
        }
    }
    imageChanged();
}

void PersistentImage::fillBox(double x1, double y1, double x2, double y2, ColourValue colour) {
    QImage& image = p_->image;
    const int width = image.width(), height = image.height();
    const int left = std::max(std::min(ToImageX(x1), ToImageX(x2)), 0);
    const int right = std::min(std::max(ToImageX(x1), ToImageX(x2)), width - 1);
    const int top = std::max(std::min(ToImageY(y1), ToImageY(y2)), 0);
    const int bottom = std::min(std::max(ToImageY(y1), ToImageY(y2)), height - 1);
    if (left <= right && top <= bottom) {
        const QRgb rgb = ToQRgb(colour);
        uchar* bits = image.bits();  // one detach for the whole box
        const qsizetype stride = image.bytesPerLine();
        const std::uint64_t drawing = shown_.nextDrawing();
        for (int y = top; y <= bottom; ++y) {
            QRgb* row = reinterpret_cast<QRgb*>(bits + y * stride);
            std::fill(row + left, row + right + 1, rgb);
            for (int x = left; x <= right; ++x) shown_.markDrawn(x, y, drawing);
        }
    }
    imageChanged();
}

void PersistentImage::fillColumns(int first, double y1, double y2,
                                  std::span<const ColourValue> colours, ColumnOrder order) {
    QImage& image = p_->image;
    const int count = static_cast<int>(colours.size());
    const int left = std::max(first, 0);
    const int right = std::min(first + count - 1, image.width() - 1);
    const int top = std::max(std::min(ToImageY(y1), ToImageY(y2)), 0);
    const int bottom = std::min(std::max(ToImageY(y1), ToImageY(y2)), image.height() - 1);
    if (left <= right && top <= bottom) {
        uchar* bits = image.bits();
        const qsizetype stride = image.bytesPerLine();
        QRgb* row = reinterpret_cast<QRgb*>(bits + top * stride);
        for (int x = left; x <= right; ++x)
            row[x] = ToQRgb(colours[static_cast<std::size_t>(x - first)]);
        for (int y = top + 1; y <= bottom; ++y)
            std::copy_n(row + left, right - left + 1,
                        reinterpret_cast<QRgb*>(bits + y * stride) + left);
        // Each column is marked as drawn in its turn, as that many boxes drawn one by one would be.
        shown_.markColumns(first, count, left, right, top, bottom,
                           order == ColumnOrder::RightToLeft);
    }
    imageChanged();
}

std::optional<ColourValue> PersistentImage::point(double x, double y) const {
    const QImage& image = p_->image;
    if (!std::isfinite(x) || !std::isfinite(y)) return std::nullopt;
    if (x < 0 || y < 0 || x >= image.width() || y >= image.height()) return std::nullopt;
    return FromQRgb(reinterpret_cast<const QRgb*>(image.constScanLine(ToImageY(y)))[ToImageX(x)]);
}

void PersistentImage::setDrawingFont(const FontSpec& font) {
    if (font == drawingFont_ && p_->shaped) return;  // keeps the characters shaped so far
    drawingFont_ = font;
    p_->drawingQFont = ToDrawingFont(font);
    p_->metrics = QFontMetrics(p_->drawingQFont, &p_->image);
    p_->shaped.reset();
}

ShapedCharacters& PersistentImage::shapedCharacters() {
    if (!p_->shaped)
        p_->shaped = std::make_unique<ShapedCharacters>(p_->drawingQFont, p_->metrics, &p_->image);
    return *p_->shaped;
}

void PersistentImage::drawBatch(const CharacterBatch& batch, std::size_t first, std::size_t last) {
    {
        QPainter painter(&p_->image);
        batch.draw(painter, first, last);
    }
    imageChanged();
}

int PersistentImage::textHeight() const { return p_->metrics.height(); }

void PersistentImage::setPicture(const Bitmap& picture) {
    const QImage given = picture.toQImage();  // shares its pixels; the picture may be our own
    QImage& image = p_->image;
    const QSize size = autoSize_ ? given.size() : image.size();
    picture_ = Bitmap();  // the old picture goes before the new one is made
    image = QImage();
    image = ShownPicture(given, size, backColor_);
    shown_.forgetDrawing();
    picture_ = Bitmap(image);
    if (autoSize_) sizedToPicture(size.width(), size.height());
    imageChanged();
}

// The picture shares the pixels: drawing into the image later detaches it from them first, so the
// picture never changes, and one that is only placed on the clipboard costs no copy.
Bitmap PersistentImage::image() const { return Bitmap(p_->image); }

const QImage& PersistentImage::shownImage() const { return p_->image; }

void PersistentImage::imageChanged() {
    ++changes_;
    drawingChanged();
}

}  // namespace platform
