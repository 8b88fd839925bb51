#include "platform/picture_box.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/colour_conversion.h"
#include "platform/font_conversion.h"
#include "platform/shown_pixels.h"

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

// A picture as a box shows and reads it: opaque 32-bit pixels of the given size, transparent
// parts showing the background. An opaque picture of that size is shared, not copied, so the box
// holds a pasted image once, whatever resolution it was stored at: setting the resolution would
// copy every pixel, and text is only measured on the pictures the box draws itself. Any other
// depth is converted once, a palette to its true colours.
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

int ButtonNumber(Qt::MouseButton button) {
    switch (button) {
        case Qt::LeftButton: return kLeftButton;
        case Qt::RightButton: return kRightButton;
        case Qt::MiddleButton: return kMiddleButton;
        default: return 0;
    }
}

int ButtonsHeld(Qt::MouseButtons buttons) {
    int held = 0;
    if (buttons & Qt::LeftButton) held |= kLeftButton;
    if (buttons & Qt::RightButton) held |= kRightButton;
    if (buttons & Qt::MiddleButton) held |= kMiddleButton;
    return held;
}

int ShiftState(Qt::KeyboardModifiers modifiers) {
    int shift = 0;
    if (modifiers & Qt::ShiftModifier) shift |= kShiftHeld;
    if (modifiers & Qt::ControlModifier) shift |= 2;
    if (modifiers & Qt::AltModifier) shift |= 4;
    return shift;
}

// Paints the one-pixel border of a picture box around its drawing area. The whole box is filled
// and the drawing area paints over it: on a screen scaled by a fraction, or by 2, a one-pixel
// outline covers fewer screen pixels than the drawing area leaves free, and the window would
// show between the line and the picture.
class PictureFrame : public QWidget {
public:
    PictureFrame(QWidget* parent, int border) : QWidget(parent), border_(border) {}

protected:
    void paintEvent(QPaintEvent* event) override {
        if (border_ == 0) return;
        QPainter painter(this);
        painter.fillRect(event->rect(), QColor(0x40, 0x40, 0x40));
    }

private:
    int border_;
};

// One image pixel per scale unit.
int ToImageX(double x) { return static_cast<int>(std::floor(x)); }
int ToImageY(double y) { return static_cast<int>(std::floor(y)); }

}  // namespace

class PictureSurface;

struct PictureBox::Drawing {
    Drawing(QWidget* frame, PictureSurface* surface, int border, const FontSpec& font)
        : frame(frame),
          surface(surface),
          border(border),
          image(MakeImage(0, 0, engine::kWhite)),
          drawingQFont(ToDrawingFont(font)),
          metrics(drawingQFont, &image) {}

    void paint(QPainter& painter, const QRect& area, ColourValue background);

    QWidget* frame;
    PictureSurface* surface;
    int border;
    bool userScale = false;
    double scaleWidth = 0;
    double scaleHeight = 0;
    QImage image;
    QImage display;  // the image fitted to the drawing area, for a user scale
    ShownPixels shown;
    bool displayStale = true;
    bool repaintRequested = false;
    QFont drawingQFont;
    QFontMetrics metrics;
    std::unique_ptr<ShapedCharacters> shaped;
    QString hint;
    QRect hintArea;
    QPoint wheelTurned;  // what the wheel turned short of a whole notch, across and down
};

// The drawing area: paints the persistent image and turns mouse events into scale units.
// Every mouse event is accepted so that a press never falls through to a picture underneath.
class PictureSurface : public QWidget {
public:
    PictureSurface(QWidget* parent, PictureBox& owner) : QWidget(parent), owner_(owner) {
        setMouseTracking(true);
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        owner_.d_->paint(painter, event->rect(), owner_.backColor_);
        paintHint(painter);
    }
    void wheelEvent(QWheelEvent* event) override {
        if (!owner_.onWheel) {
            event->ignore();
            return;
        }
        event->accept();
        owner_.deliverWheel(event->angleDelta().x(), event->angleDelta().y(),
                            ShiftState(event->modifiers()));
    }
    void mousePressEvent(QMouseEvent* event) override {
        event->accept();
        pressed_ = true;
        owner_.deliverMouse(owner_.onMouseDown, ButtonNumber(event->button()),
                            ShiftState(event->modifiers()), event->position().x(),
                            event->position().y());
    }
    void mouseDoubleClickEvent(QMouseEvent* event) override { mousePressEvent(event); }
    void mouseMoveEvent(QMouseEvent* event) override {
        event->accept();
        owner_.deliverMouse(owner_.onMouseMove, ButtonsHeld(event->buttons()),
                            ShiftState(event->modifiers()), event->position().x(),
                            event->position().y());
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        event->accept();
        owner_.deliverMouse(owner_.onMouseUp, ButtonNumber(event->button()),
                            ShiftState(event->modifiers()), event->position().x(),
                            event->position().y());
        const bool inside = rect().contains(event->position().toPoint());
        if (pressed_ && inside && event->buttons() == Qt::NoButton) {
            pressed_ = false;
            Fire(owner_.onClick);
        }
        if (event->buttons() == Qt::NoButton) pressed_ = false;
    }

private:
    // Light on a dark background, dark on a light one.
    void paintHint(QPainter& painter) const {
        const PictureBox::Drawing& drawing = *owner_.d_;
        if (drawing.hint.isEmpty()) return;
        const bool dark = ToQColor(owner_.backColor_).lightness() < 128;
        painter.setPen(dark ? QColor(0xC0, 0xC0, 0xC0) : QColor(0x40, 0x40, 0x40));
        painter.setFont(font());
        painter.drawText(drawing.hintArea, Qt::AlignCenter | Qt::TextSingleLine, drawing.hint);
    }

    PictureBox& owner_;
    bool pressed_ = false;
};

PictureBox::PictureBox(Container& parent, bool border)
    : Control(new PictureFrame(parent.clientWidget(), border ? 1 : 0)) {
    auto* surface = new PictureSurface(widget(), *this);
    d_ = std::make_unique<Drawing>(widget(), surface, border ? 1 : 0, drawingFont_);
    surface->move(d_->border, d_->border);
    d_->frame->show();
    surface->show();
}

PictureBox::~PictureBox() { destroyWidget(); }

QWidget* PictureBox::clientWidget() const { return d_->surface; }

void PictureBox::resize(int width, int height) {
    Control::resize(width, height);
    const int w = std::max(width - 2 * d_->border, 0);
    const int h = std::max(height - 2 * d_->border, 0);
    d_->surface->resize(w, h);
    if (!d_->userScale) resizeImage(w, h);
    d_->displayStale = true;
    d_->surface->update();
}

int PictureBox::scaleWidthPixels() const { return d_->surface->width(); }
int PictureBox::scaleHeightPixels() const { return d_->surface->height(); }

void PictureBox::setUserScale(double scaleWidth, double scaleHeight, int imageWidth,
                              int imageHeight) {
    d_->userScale = true;
    d_->scaleWidth = scaleWidth;
    d_->scaleHeight = scaleHeight;
    d_->image = MakeImage(imageWidth, imageHeight, backColor_);
    d_->shown.setImage(d_->image.width(), d_->image.height(), scaleWidth, scaleHeight);
    imageChanged();
}

double PictureBox::scaleWidth() const {
    return d_->userScale ? d_->scaleWidth : d_->surface->width();
}
double PictureBox::scaleHeight() const {
    return d_->userScale ? d_->scaleHeight : d_->surface->height();
}

void PictureBox::setBackColor(ColourValue colour) {
    backColor_ = colour;
    clear();
}

void PictureBox::clear() {
    d_->image.fill(ToQRgb(backColor_));
    d_->shown.forgetDrawing();
    currentX_ = 0;
    currentY_ = 0;
    imageChanged();
}

void PictureBox::resizeImage(int width, int height) {
    QImage& image = d_->image;
    if (image.width() == width && image.height() == height) return;
    ++changes_;
    QImage grown = MakeImage(width, height, backColor_);
    const int rows = std::min(height, image.height());
    const int bytes = std::min(width, image.width()) * 4;
    for (int y = 0; y < rows; ++y) std::copy_n(image.constScanLine(y), bytes, grown.scanLine(y));
    image = std::move(grown);
}

void PictureBox::verticalLine(double x, double y1, double y2, ColourValue colour) {
    QImage& image = d_->image;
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
        const std::uint64_t drawing = d_->shown.nextDrawing();
        uchar* bits = image.bits();  // one detach for the whole line
        const qsizetype stride = image.bytesPerLine();
        for (int y = top; y < end; ++y) {
            reinterpret_cast<QRgb*>(bits + y * stride)[column] = rgb;
            d_->shown.markDrawn(column, y, drawing);
        }
    }
    imageChanged();
}

void PictureBox::fillBox(double x1, double y1, double x2, double y2, ColourValue colour) {
    QImage& image = d_->image;
    const int width = image.width(), height = image.height();
    const int left = std::max(std::min(ToImageX(x1), ToImageX(x2)), 0);
    const int right = std::min(std::max(ToImageX(x1), ToImageX(x2)), width - 1);
    const int top = std::max(std::min(ToImageY(y1), ToImageY(y2)), 0);
    const int bottom = std::min(std::max(ToImageY(y1), ToImageY(y2)), height - 1);
    if (left <= right && top <= bottom) {
        const QRgb rgb = ToQRgb(colour);
        uchar* bits = image.bits();  // one detach for the whole box
        const qsizetype stride = image.bytesPerLine();
        const std::uint64_t drawing = d_->shown.nextDrawing();
        for (int y = top; y <= bottom; ++y) {
            QRgb* row = reinterpret_cast<QRgb*>(bits + y * stride);
            std::fill(row + left, row + right + 1, rgb);
            for (int x = left; x <= right; ++x) d_->shown.markDrawn(x, y, drawing);
        }
    }
    imageChanged();
}

void PictureBox::fillColumns(int first, double y1, double y2, std::span<const ColourValue> colours,
                             ColumnOrder order) {
    QImage& image = d_->image;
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
        d_->shown.markColumns(first, count, left, right, top, bottom,
                              order == ColumnOrder::RightToLeft);
    }
    imageChanged();
}

std::optional<ColourValue> PictureBox::point(double x, double y) const {
    const QImage& image = d_->image;
    if (!std::isfinite(x) || !std::isfinite(y)) return std::nullopt;
    if (x < 0 || y < 0 || x >= image.width() || y >= image.height()) return std::nullopt;
    return FromQRgb(reinterpret_cast<const QRgb*>(image.constScanLine(ToImageY(y)))[ToImageX(x)]);
}

void PictureBox::setDrawingFont(const FontSpec& font) {
    if (font == drawingFont_ && d_->shaped) return;  // keeps the characters shaped so far
    drawingFont_ = font;
    d_->drawingQFont = ToDrawingFont(font);
    d_->metrics = QFontMetrics(d_->drawingQFont, &d_->image);
    d_->shaped.reset();
}

ShapedCharacters& PictureBox::shapedCharacters() {
    if (!d_->shaped)
        d_->shaped = std::make_unique<ShapedCharacters>(d_->drawingQFont, d_->metrics, &d_->image);
    return *d_->shaped;
}

void PictureBox::drawBatch(const CharacterBatch& batch, std::size_t first, std::size_t last) {
    {
        QPainter painter(&d_->image);
        batch.draw(painter, first, last);
    }
    imageChanged();
}

int PictureBox::textHeight() const { return d_->metrics.height(); }

void PictureBox::setPicture(const Bitmap& picture) {
    const QImage given = picture.toQImage();  // shares its pixels; the picture may be our own
    QImage& image = d_->image;
    const QSize size = autoSize_ ? given.size() : image.size();
    picture_ = Bitmap();  // the old picture goes before the new one is made
    image = QImage();
    image = ShownPicture(given, size, backColor_);
    d_->shown.forgetDrawing();
    picture_ = Bitmap(image);
    if (autoSize_) resize(size.width() + 2 * d_->border, size.height() + 2 * d_->border);
    imageChanged();
}

Bitmap PictureBox::image() const {
    QImage copy = d_->image.copy();
    return Bitmap(std::move(copy));
}

void PictureBox::setHint(const std::string& text, int left, int top, int width, int height) {
    d_->hint = QString::fromStdString(text);
    d_->hintArea = QRect(left, top, width, height);
    d_->surface->update();
}

std::string PictureBox::hint() const { return d_->hint.toStdString(); }

// A notch is 120 eighths of a degree; a fine-grained wheel sends parts of one, which add up.
void PictureBox::deliverWheel(int angleRight, int angleDown, int shift) {
    constexpr int kNotch = 120;
    QPoint& turned = d_->wheelTurned;
    turned += QPoint(angleRight, angleDown);
    const int notchesRight = -(turned.x() / kNotch);
    const int notchesDown = -(turned.y() / kNotch);
    turned -= QPoint(-notchesRight * kNotch, -notchesDown * kNotch);
    if (notchesDown != 0 || notchesRight != 0) onWheel(notchesDown, notchesRight, shift);
}

// Asks for one repaint however many drawing calls come before it; the request is renewed once
// the picture has been painted (every show and expose paints it too).
void PictureBox::imageChanged() {
    ++changes_;
    d_->displayStale = true;
    if (d_->repaintRequested) return;
    d_->repaintRequested = true;
    d_->surface->update();
}

void PictureBox::Drawing::paint(QPainter& painter, const QRect& area, ColourValue background) {
    repaintRequested = false;
    if (!userScale) {
        painter.fillRect(area, ToQColor(background));
        painter.drawImage(area.topLeft(), image, area);
        return;
    }
    const int w = surface->width(), h = surface->height();
    if (displayStale || display.size() != QSize(w, h)) {
        if (display.size() != QSize(w, h)) display = QImage(w, h, QImage::Format_RGB32);
        const QRgb backgroundRgb = ToQRgb(background);
        const uchar* bits = image.constBits();
        const qsizetype stride = image.bytesPerLine();
        const std::vector<std::optional<ImagePixel>> pixels = shown.shownArea(w, h);
        for (int py = 0; py < h; ++py) {
            QRgb* target = reinterpret_cast<QRgb*>(display.scanLine(py));
            const std::optional<ImagePixel>* row = pixels.data() + static_cast<std::size_t>(py) * w;
            for (int px = 0; px < w; ++px)
                target[px] =
                    row[px] ? reinterpret_cast<const QRgb*>(bits + row[px]->y * stride)[row[px]->x]
                            : backgroundRgb;
        }
        displayStale = false;
    }
    painter.drawImage(area.topLeft(), display, area);
}

void PictureBox::deliverMouse(const MouseHandler& handler, int button, int shift, double x,
                              double y) const {
    if (!handler) return;
    const double px = std::floor(x);
    const double py = std::floor(y);
    const int w = std::max(d_->surface->width(), 1), h = std::max(d_->surface->height(), 1);
    double unitX = d_->userScale ? px * d_->scaleWidth / w : px;
    double unitY = d_->userScale ? py * d_->scaleHeight / h : py;
    // Over a user-scaled picture the pointer stands on the image pixel that its screen pixel
    // shows, so that a pick there reads the colour seen.
    if (d_->userScale && px >= 0 && py >= 0 && px < w && py < h) {
        if (const std::optional<ImagePixel> shown =
                d_->shown.shownAt(static_cast<int>(px), static_cast<int>(py), d_->surface->width(),
                                  d_->surface->height())) {
            unitX = shown->x;
            unitY = shown->y;
        }
    }
    handler(button, shift, unitX, unitY);
}

}  // namespace platform
