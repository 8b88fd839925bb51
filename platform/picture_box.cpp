#include "platform/picture_box.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "platform/colour_conversion.h"

namespace platform {

namespace {

constexpr int kDotsPerMeter96 = 3780;  // 96 dots per inch

QImage MakeImage(int width, int height, ColourValue fill) {
    QImage image(std::max(width, 0), std::max(height, 0), QImage::Format_RGB32);
    image.setDotsPerMeterX(kDotsPerMeter96);
    image.setDotsPerMeterY(kDotsPerMeter96);
    image.fill(ToQRgb(fill));
    return image;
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
    if (modifiers & Qt::ShiftModifier) shift |= 1;
    if (modifiers & Qt::ControlModifier) shift |= 2;
    if (modifiers & Qt::AltModifier) shift |= 4;
    return shift;
}

// The image columns (or rows) that screen pixel `pixel` of `pixels` covers at least in part, in
// a user scale of `units` with one image pixel per unit.
struct CoveredUnits {
    int first;
    int last;
};

CoveredUnits UnitsUnder(int pixel, int pixels, double units) {
    const int first = static_cast<int>(std::floor(pixel * units / pixels));
    const int last = static_cast<int>(std::ceil((pixel + 1) * units / pixels)) - 1;
    return {first, std::max(first, last)};
}

// Which of the columns that share a screen pixel shows there: the one under the pixel's left
// (top) edge. The one place that decides it; the display tables are made from it.
int ShownUnit(CoveredUnits covered) { return covered.first; }

// The unit each screen pixel shows, or -1 where it lies outside the image.
std::vector<int> DisplayTable(int pixels, double units, int imageSize) {
    std::vector<int> table(static_cast<std::size_t>(std::max(pixels, 0)));
    for (int pixel = 0; pixel < pixels; ++pixel) {
        const int unit = ShownUnit(UnitsUnder(pixel, pixels, units));
        table[static_cast<std::size_t>(pixel)] = unit >= 0 && unit < imageSize ? unit : -1;
    }
    return table;
}

// Paints the one-pixel border of a picture box around its drawing area.
class PictureFrame : public QWidget {
public:
    PictureFrame(QWidget* parent, int border) : QWidget(parent), border_(border) {}

protected:
    void paintEvent(QPaintEvent*) override {
        if (border_ == 0) return;
        QPainter painter(this);
        painter.setPen(QColor(0x40, 0x40, 0x40));
        painter.drawRect(0, 0, width() - 1, height() - 1);
    }

private:
    int border_;
};

}  // namespace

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
        owner_.paintSurface(painter, event->rect());
    }
    void mousePressEvent(QMouseEvent* event) override {
        event->accept();
        pressed_ = true;
        owner_.deliverMouse(owner_.onMouseDown, ButtonNumber(event->button()),
                            ShiftState(event->modifiers()), event->position());
    }
    void mouseDoubleClickEvent(QMouseEvent* event) override { mousePressEvent(event); }
    void mouseMoveEvent(QMouseEvent* event) override {
        event->accept();
        owner_.deliverMouse(owner_.onMouseMove, ButtonsHeld(event->buttons()),
                            ShiftState(event->modifiers()), event->position());
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        event->accept();
        owner_.deliverMouse(owner_.onMouseUp, ButtonNumber(event->button()),
                            ShiftState(event->modifiers()), event->position());
        const bool inside = rect().contains(event->position().toPoint());
        if (pressed_ && inside && event->buttons() == Qt::NoButton) {
            pressed_ = false;
            Fire(owner_.onClick);
        }
        if (event->buttons() == Qt::NoButton) pressed_ = false;
    }

private:
    PictureBox& owner_;
    bool pressed_ = false;
};

PictureBox::PictureBox(Container& parent, bool border)
    : Control(new PictureFrame(parent.clientWidget(), border ? 1 : 0)),
      frame_(widget()),
      surface_(new PictureSurface(frame_, *this)),
      border_(border ? 1 : 0),
      image_(MakeImage(0, 0, engine::kWhite)),
      drawingQFont_(ToDrawingFont(drawingFont_)),
      metrics_(drawingQFont_, &image_) {
    surface_->move(border_, border_);
    frame_->show();
    surface_->show();
}

PictureBox::~PictureBox() { destroyWidget(); }

QWidget* PictureBox::clientWidget() const { return surface_; }

void PictureBox::resize(int width, int height) {
    Control::resize(width, height);
    const int w = std::max(width - 2 * border_, 0);
    const int h = std::max(height - 2 * border_, 0);
    surface_->resize(w, h);
    if (!userScale_) resizeImage(w, h);
    displayStale_ = true;
    surface_->update();
}

int PictureBox::scaleWidthPixels() const { return surface_->width(); }
int PictureBox::scaleHeightPixels() const { return surface_->height(); }

void PictureBox::setUserScale(double scaleWidth, double scaleHeight, int imageWidth,
                              int imageHeight) {
    userScale_ = true;
    scaleWidth_ = scaleWidth;
    scaleHeight_ = scaleHeight;
    displayTablesArea_ = QSize();  // the tables follow the new scale
    image_ = MakeImage(imageWidth, imageHeight, backColor_);
    imageChanged();
}

double PictureBox::scaleWidth() const { return userScale_ ? scaleWidth_ : surface_->width(); }
double PictureBox::scaleHeight() const { return userScale_ ? scaleHeight_ : surface_->height(); }

void PictureBox::setBackColor(ColourValue colour) {
    backColor_ = colour;
    clear();
}

void PictureBox::clear() {
    image_.fill(ToQRgb(backColor_));
    currentX_ = 0;
    currentY_ = 0;
    imageChanged();
}

void PictureBox::resizeImage(int width, int height) {
    if (image_.width() == width && image_.height() == height) return;
    QImage grown = MakeImage(width, height, backColor_);
    const int rows = std::min(height, image_.height());
    const int bytes = std::min(width, image_.width()) * 4;
    for (int y = 0; y < rows; ++y) std::copy_n(image_.constScanLine(y), bytes, grown.scanLine(y));
    image_ = std::move(grown);
}

void PictureBox::line(double x1, double y1, double x2, double y2, ColourValue colour) {
    const QRgb rgb = ToQRgb(colour);
    const int width = image_.width(), height = image_.height();
    const qsizetype stride = image_.bytesPerLine();
    uchar* bits = image_.bits();
    int x = toImageX(x1), y = toImageY(y1);
    const int xEnd = toImageX(x2), yEnd = toImageY(y2);
    const int dx = std::abs(xEnd - x), dy = -std::abs(yEnd - y);
    const int sx = x < xEnd ? 1 : -1, sy = y < yEnd ? 1 : -1;
    int error = dx + dy;
    while (x != xEnd || y != yEnd) {  // the end point itself is not drawn
        if (x >= 0 && y >= 0 && x < width && y < height)
            reinterpret_cast<QRgb*>(bits + y * stride)[x] = rgb;
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x += sx;
        }
        if (twice <= dx) {
            error += dx;
            y += sy;
        }
    }
    imageChanged();
}

void PictureBox::fillBox(double x1, double y1, double x2, double y2, ColourValue colour) {
    const int width = image_.width(), height = image_.height();
    const int left = std::max(std::min(toImageX(x1), toImageX(x2)), 0);
    const int right = std::min(std::max(toImageX(x1), toImageX(x2)), width - 1);
    const int top = std::max(std::min(toImageY(y1), toImageY(y2)), 0);
    const int bottom = std::min(std::max(toImageY(y1), toImageY(y2)), height - 1);
    if (left <= right && top <= bottom) {
        const QRgb rgb = ToQRgb(colour);
        uchar* bits = image_.bits();  // one detach for the whole box
        const qsizetype stride = image_.bytesPerLine();
        for (int y = top; y <= bottom; ++y) {
            QRgb* row = reinterpret_cast<QRgb*>(bits + y * stride);
            std::fill(row + left, row + right + 1, rgb);
        }
    }
    imageChanged();
}

void PictureBox::fillColumns(int first, double y1, double y2,
                             std::span<const ColourValue> colours) {
    const int count = static_cast<int>(colours.size());
    const int left = std::max(first, 0);
    const int right = std::min(first + count - 1, image_.width() - 1);
    const int top = std::max(std::min(toImageY(y1), toImageY(y2)), 0);
    const int bottom = std::min(std::max(toImageY(y1), toImageY(y2)), image_.height() - 1);
    if (left <= right && top <= bottom) {
        uchar* bits = image_.bits();
        const qsizetype stride = image_.bytesPerLine();
        QRgb* row = reinterpret_cast<QRgb*>(bits + top * stride);
        for (int x = left; x <= right; ++x)
            row[x] = ToQRgb(colours[static_cast<std::size_t>(x - first)]);
        for (int y = top + 1; y <= bottom; ++y)
            std::copy_n(row + left, right - left + 1,
                        reinterpret_cast<QRgb*>(bits + y * stride) + left);
    }
    imageChanged();
}

std::optional<ColourValue> PictureBox::point(double x, double y) const {
    if (!std::isfinite(x) || !std::isfinite(y)) return std::nullopt;
    if (x < 0 || y < 0 || x >= image_.width() || y >= image_.height()) return std::nullopt;
    return FromQRgb(reinterpret_cast<const QRgb*>(image_.constScanLine(toImageY(y)))[toImageX(x)]);
}

void PictureBox::setDrawingFont(const FontSpec& font) {
    if (font == drawingFont_ && shaped_) return;  // keeps the characters shaped so far
    drawingFont_ = font;
    drawingQFont_ = ToDrawingFont(font);
    metrics_ = QFontMetrics(drawingQFont_, &image_);
    shaped_.reset();
}

ShapedCharacters& PictureBox::shapedCharacters() {
    if (!shaped_) shaped_ = std::make_unique<ShapedCharacters>(drawingQFont_, metrics_, &image_);
    return *shaped_;
}

void PictureBox::drawBatch(const CharacterBatch& batch, std::size_t first, std::size_t last) {
    {
        QPainter painter(&image_);
        batch.draw(painter, first, last);
    }
    imageChanged();
}

int PictureBox::textWidth(std::string_view text) const {
    return metrics_.horizontalAdvance(
        QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

int PictureBox::textHeight() const { return metrics_.height(); }

void PictureBox::print(std::string_view text) {
    const QString string = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    {
        QPainter painter(&image_);
        painter.setFont(drawingQFont_);
        painter.setPen(ToQColor(foreColor_));
        painter.drawText(QPointF(currentX_, currentY_ + metrics_.ascent()), string);
    }
    currentX_ += metrics_.horizontalAdvance(string);
    imageChanged();
}

void PictureBox::newLine() {
    currentX_ = 0;
    currentY_ += textHeight();
}

void PictureBox::setPicture(const Bitmap& picture) {
    picture_ = picture;
    if (autoSize_ && !picture.isEmpty())
        resize(picture.width() + 2 * border_, picture.height() + 2 * border_);
    image_.fill(ToQRgb(backColor_));
    if (!picture.isEmpty()) {
        // Transparent parts of the picture show the box's background.
        QPainter painter(&image_);
        painter.drawImage(0, 0, picture.toQImage());
    }
    imageChanged();
}

Bitmap PictureBox::image() const {
    QImage copy = image_.copy();
    return Bitmap(std::move(copy));
}

// Asks for one repaint however many drawing calls come before it; the request is renewed once
// the picture has been painted (every show and expose paints it too).
void PictureBox::imageChanged() {
    displayStale_ = true;
    if (repaintRequested_) return;
    repaintRequested_ = true;
    surface_->update();
}

void PictureBox::paintSurface(QPainter& painter, const QRect& area) {
    repaintRequested_ = false;
    if (!userScale_) {
        painter.fillRect(area, ToQColor(backColor_));
        painter.drawImage(area.topLeft(), image_, area);
        return;
    }
    const int w = surface_->width(), h = surface_->height();
    if (displayStale_ || display_.size() != QSize(w, h)) {
        updateDisplayTables();
        display_ = QImage(w, h, QImage::Format_RGB32);
        display_.fill(ToQRgb(backColor_));
        for (int py = 0; py < h; ++py) {
            const int iy = displayRows_[static_cast<std::size_t>(py)];
            if (iy < 0) continue;
            QRgb* target = reinterpret_cast<QRgb*>(display_.scanLine(py));
            if (py > 0 && iy == displayRows_[static_cast<std::size_t>(py - 1)]) {
                const QRgb* above = reinterpret_cast<const QRgb*>(display_.constScanLine(py - 1));
                std::copy_n(above, w, target);
                continue;
            }
            const QRgb* source = reinterpret_cast<const QRgb*>(image_.constScanLine(iy));
            for (int px = 0; px < w; ++px) {
                const int ix = displayColumns_[static_cast<std::size_t>(px)];
                if (ix >= 0) target[px] = source[ix];
            }
        }
        displayStale_ = false;
    }
    painter.drawImage(area.topLeft(), display_, area);
}

void PictureBox::updateDisplayTables() {
    const QSize area = surface_->size();
    if (area == displayTablesArea_ && image_.size() == displayTablesImage_) return;
    displayColumns_ = DisplayTable(area.width(), scaleWidth_, image_.width());
    displayRows_ = DisplayTable(area.height(), scaleHeight_, image_.height());
    displayTablesArea_ = area;
    displayTablesImage_ = image_.size();
}

void PictureBox::deliverMouse(const MouseHandler& handler, int button, int shift,
                              QPointF position) const {
    if (!handler) return;
    const double px = std::floor(position.x());
    const double py = std::floor(position.y());
    const int w = std::max(surface_->width(), 1), h = std::max(surface_->height(), 1);
    const double x = userScale_ ? px * scaleWidth_ / w : px;
    const double y = userScale_ ? py * scaleHeight_ / h : py;
    handler(button, shift, x, y);
}

}  // namespace platform
