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
    if (modifiers & Qt::ShiftModifier) shift |= 1;
    if (modifiers & Qt::ControlModifier) shift |= 2;
    if (modifiers & Qt::AltModifier) shift |= 4;
    return shift;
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
    image_ = MakeImage(imageWidth, imageHeight, backColor_);
    drawnAt_.assign(static_cast<std::size_t>(image_.width()) * image_.height(), 0);
    unitRangesArea_ = QSize();  // the units on each pixel follow the new scale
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
    std::fill(drawnAt_.begin(), drawnAt_.end(), 0);
    currentX_ = 0;
    currentY_ = 0;
    imageChanged();
}

void PictureBox::resizeImage(int width, int height) {
    if (image_.width() == width && image_.height() == height) return;
    ++changes_;
    QImage grown = MakeImage(width, height, backColor_);
    const int rows = std::min(height, image_.height());
    const int bytes = std::min(width, image_.width()) * 4;
    for (int y = 0; y < rows; ++y) std::copy_n(image_.constScanLine(y), bytes, grown.scanLine(y));
    image_ = std::move(grown);
}

void PictureBox::verticalLine(double x, double y1, double y2, ColourValue colour) {
    const int width = image_.width(), height = image_.height();
    // Clipped before anything becomes a whole pixel: a coordinate far outside the image, or none
    // at all, neither writes outside it nor overflows.
    if (x >= 0 && x < width && !std::isnan(y1) && !std::isnan(y2)) {
        const int from = toImageY(std::clamp(y1, -1.0, static_cast<double>(height)));
        const int to = toImageY(std::clamp(y2, -1.0, static_cast<double>(height)));
        // The rows from the start up to but not including the end, whichever way the line runs.
        const int top = std::max(from <= to ? from : to + 1, 0);
        const int end = std::min(from <= to ? to : from + 1, height);
        const QRgb rgb = ToQRgb(colour);
        const int column = toImageX(x);
        const std::uint64_t drawing = ++drawings_;
        uchar* bits = image_.bits();  // one detach for the whole line
        const qsizetype stride = image_.bytesPerLine();
        for (int y = top; y < end; ++y) {
            reinterpret_cast<QRgb*>(bits + y * stride)[column] = rgb;
            markDrawn(column, y, drawing);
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
        const std::uint64_t drawing = ++drawings_;
        for (int y = top; y <= bottom; ++y) {
            QRgb* row = reinterpret_cast<QRgb*>(bits + y * stride);
            std::fill(row + left, row + right + 1, rgb);
            for (int x = left; x <= right; ++x) markDrawn(x, y, drawing);
        }
    }
    imageChanged();
}

void PictureBox::fillColumns(int first, double y1, double y2, std::span<const ColourValue> colours,
                             ColumnOrder order) {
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
        // Each column is marked as drawn in its turn, as that many boxes drawn one by one would be.
        const std::uint64_t base = drawings_;
        drawings_ += static_cast<std::uint64_t>(count);
        if (!drawnAt_.empty()) {
            const auto width = static_cast<std::size_t>(image_.width());
            std::uint64_t* marks = drawnAt_.data() + static_cast<std::size_t>(top) * width;
            for (int x = left; x <= right; ++x) {
                const int turn =
                    order == ColumnOrder::LeftToRight ? x - first : first + count - 1 - x;
                marks[x] = base + 1 + static_cast<std::uint64_t>(turn);
            }
            for (int y = top + 1; y <= bottom; ++y)
                std::copy_n(marks + left, right - left + 1, marks + (y - top) * width + left);
        }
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
    return TextAdvance(metrics_,
                       QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

int PictureBox::textHeight() const { return metrics_.height(); }

// Each tab is drawn on its own, so that it takes its width as measured rather than reaching to
// the next tab stop.
void PictureBox::print(std::string_view text) {
    const QString string = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    {
        QPainter painter(&image_);
        painter.setFont(drawingQFont_);
        painter.setPen(ToQColor(foreColor_));
        qsizetype start = 0;
        while (start < string.size()) {
            qsizetype end = string.indexOf(u'\t', start);
            if (end == start) end = start + 1;  // a tab alone
            if (end < 0) end = string.size();
            const QString part = string.mid(start, end - start);
            painter.drawText(QPointF(currentX_, currentY_ + metrics_.ascent()), part);
            currentX_ += TextAdvance(metrics_, part);
            start = end;
        }
    }
    imageChanged();
}

void PictureBox::newLine() {
    currentX_ = 0;
    currentY_ += textHeight();
}

void PictureBox::setPicture(const Bitmap& picture) {
    const QImage given = picture.toQImage();  // shares its pixels; the picture may be our own
    const QSize size = autoSize_ ? given.size() : image_.size();
    picture_ = Bitmap();  // the old picture goes before the new one is made
    image_ = QImage();
    image_ = ShownPicture(given, size, backColor_);
    std::fill(drawnAt_.begin(), drawnAt_.end(), 0);
    picture_ = Bitmap(image_);
    if (autoSize_) resize(size.width() + 2 * border_, size.height() + 2 * border_);
    imageChanged();
}

Bitmap PictureBox::image() const {
    QImage copy = image_.copy();
    return Bitmap(std::move(copy));
}

// Asks for one repaint however many drawing calls come before it; the request is renewed once
// the picture has been painted (every show and expose paints it too).
void PictureBox::imageChanged() {
    ++changes_;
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
        if (display_.size() != QSize(w, h)) display_ = QImage(w, h, QImage::Format_RGB32);
        const QRgb background = ToQRgb(backColor_);
        ensureUnitRanges();
        const uchar* bits = image_.constBits();
        const qsizetype stride = image_.bytesPerLine();
        const auto width = static_cast<std::size_t>(image_.width());
        // Where a screen row shows one image row, which column shows at each pixel depends only
        // on that row's marks; rows drawn as whole lines or boxes share them, so the choice made
        // for one row serves the next ones.
        std::vector<int> shownColumns(static_cast<std::size_t>(w));
        int shownColumnsRow = -1;
        for (int py = 0; py < h; ++py) {
            QRgb* target = reinterpret_cast<QRgb*>(display_.scanLine(py));
            const auto [top, bottom] = unitRows_[static_cast<std::size_t>(py)];
            if (bottom - top == 1) {
                const std::uint64_t* marks = drawnAt_.data() + top * width;
                if (shownColumnsRow < 0 ||
                    !std::equal(marks, marks + width, drawnAt_.data() + shownColumnsRow * width)) {
                    for (int px = 0; px < w; ++px) {
                        const auto [left, right] = unitColumns_[static_cast<std::size_t>(px)];
                        int shown = left < right ? left : -1;
                        for (int ix = left + 1; ix < right; ++ix)
                            if (marks[ix] >= marks[shown]) shown = ix;
                        shownColumns[static_cast<std::size_t>(px)] = shown;
                    }
                    shownColumnsRow = top;
                }
                const QRgb* row = reinterpret_cast<const QRgb*>(bits + top * stride);
                for (int px = 0; px < w; ++px) {
                    const int shown = shownColumns[static_cast<std::size_t>(px)];
                    target[px] = shown >= 0 ? row[shown] : background;
                }
                continue;
            }
            for (int px = 0; px < w; ++px) {
                const std::optional<QPoint> shown = shownImagePixel(px, py);
                target[px] =
                    shown ? reinterpret_cast<const QRgb*>(bits + shown->y() * stride)[shown->x()]
                          : background;
            }
        }
        displayStale_ = false;
    }
    painter.drawImage(area.topLeft(), display_, area);
}

namespace {

// The image pixels, one per scale unit, that fall on screen pixel p of a drawing area `pixels`
// wide showing `scale` units: those whose left (or top) edge lies on it. Where the image is coarser
// than the screen, none does, and the one that covers the pixel stands for it.
std::pair<int, int> UnitsOnPixel(int p, int pixels, double scale, int units) {
    const auto pixelOf = [&](int unit) {
        return static_cast<int>(std::floor(unit * pixels / scale));
    };
    int first = std::max(static_cast<int>(std::floor(p * scale / pixels)) - 1, 0);
    while (first < units && pixelOf(first) < p) ++first;
    int last = first;
    while (last < units && pixelOf(last) == p) ++last;
    if (first == last) {
        const int covering = static_cast<int>(std::floor(p * scale / pixels));
        return covering < units ? std::pair{covering, covering + 1} : std::pair{units, units};
    }
    return {first, last};
}

}  // namespace

void PictureBox::ensureUnitRanges() const {
    const QSize area = surface_->size();
    // Which units fall on which pixel depends only on the sizes: worked out once for them.
    if (unitRangesArea_ == area && unitRangesImage_ == image_.size()) return;
    unitColumns_.resize(static_cast<std::size_t>(std::max(area.width(), 0)));
    for (int x = 0; x < area.width(); ++x)
        unitColumns_[static_cast<std::size_t>(x)] =
            UnitsOnPixel(x, area.width(), scaleWidth_, image_.width());
    unitRows_.resize(static_cast<std::size_t>(std::max(area.height(), 0)));
    for (int y = 0; y < area.height(); ++y)
        unitRows_[static_cast<std::size_t>(y)] =
            UnitsOnPixel(y, area.height(), scaleHeight_, image_.height());
    unitRangesArea_ = area;
    unitRangesImage_ = image_.size();
}

// Of the image pixels that fall on a screen pixel, the one drawn last shows, as on a screen
// drawn at its own resolution.
std::optional<QPoint> PictureBox::shownImagePixel(int px, int py) const {
    ensureUnitRanges();
    const QSize area = surface_->size();
    if (px < 0 || py < 0 || px >= area.width() || py >= area.height()) return std::nullopt;
    const auto [left, right] = unitColumns_[static_cast<std::size_t>(px)];
    const auto [top, bottom] = unitRows_[static_cast<std::size_t>(py)];
    std::optional<QPoint> shown;
    std::uint64_t latest = 0;
    for (int iy = top; iy < bottom; ++iy) {
        const std::uint64_t* marks =
            drawnAt_.data() + static_cast<std::size_t>(iy) * image_.width();
        for (int ix = left; ix < right; ++ix) {
            if (!shown || marks[ix] >= latest) {
                shown = QPoint(ix, iy);
                latest = marks[ix];
            }
        }
    }
    return shown;
}

void PictureBox::markDrawn(int x, int y, std::uint64_t drawing) {
    if (!drawnAt_.empty()) drawnAt_[static_cast<std::size_t>(y) * image_.width() + x] = drawing;
}

void PictureBox::deliverMouse(const MouseHandler& handler, int button, int shift,
                              QPointF position) const {
    if (!handler) return;
    const double px = std::floor(position.x());
    const double py = std::floor(position.y());
    const int w = std::max(surface_->width(), 1), h = std::max(surface_->height(), 1);
    double x = userScale_ ? px * scaleWidth_ / w : px;
    double y = userScale_ ? py * scaleHeight_ / h : py;
    // Over a user-scaled picture the pointer stands on the image pixel that its screen pixel
    // shows, so that a pick there reads the colour seen.
    if (userScale_ && px >= 0 && py >= 0 && px < w && py < h) {
        if (const std::optional<QPoint> shown =
                shownImagePixel(static_cast<int>(px), static_cast<int>(py))) {
            x = shown->x();
            y = shown->y();
        }
    }
    handler(button, shift, x, y);
}

}  // namespace platform
