#include "platform/picture_surface.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "platform/colour_conversion.h"
#include "platform/shown_pixels.h"

namespace platform {

namespace {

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

// The image fitted to a drawing area of the display's size: at each pixel the image pixel that
// shows there, the background where none does.
void FitImage(QImage& display, const QImage& image, const ShownPixels& shown,
              ColourValue background) {
    const int w = display.width(), h = display.height();
    const QRgb backgroundRgb = ToQRgb(background);
    const uchar* bits = image.constBits();
    const qsizetype stride = image.bytesPerLine();
    const std::vector<std::optional<ImagePixel>> pixels = shown.shownArea(w, h);
    for (int py = 0; py < h; ++py) {
        QRgb* target = reinterpret_cast<QRgb*>(display.scanLine(py));
        const std::optional<ImagePixel>* row = pixels.data() + static_cast<std::size_t>(py) * w;
        for (int px = 0; px < w; ++px)
            target[px] = row[px]
                             ? reinterpret_cast<const QRgb*>(bits + row[px]->y * stride)[row[px]->x]
                             : backgroundRgb;
    }
}

}  // namespace

void PictureFrame::paintEvent(QPaintEvent* event) {
    if (border_ == 0) return;
    QPainter painter(this);
    painter.fillRect(event->rect(), QColor(0x40, 0x40, 0x40));
}

PictureSurface::PictureSurface(QWidget* parent, PictureBox& box) : QWidget(parent), box_(box) {
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureSurface::imageChanged() {
    displayStale_ = true;
    if (repaintRequested_) return;
    repaintRequested_ = true;
    update();
}

void PictureSurface::areaResized() {
    displayStale_ = true;
    update();
}

void PictureSurface::setHint(const QString& text, const QRect& area) {
    hint_ = text;
    hintArea_ = area;
    update();
}

void PictureSurface::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    paintImage(painter, event->rect());
    paintHint(painter);
}

void PictureSurface::paintImage(QPainter& painter, const QRect& area) {
    repaintRequested_ = false;
    const QImage& image = box_.shownImage();
    if (!box_.hasUserScale()) {
        painter.fillRect(area, ToQColor(box_.backColor()));
        painter.drawImage(area.topLeft(), image, area);
        return;
    }
    if (displayStale_ || display_.size() != size()) {
        if (display_.size() != size()) display_ = QImage(size(), QImage::Format_RGB32);
        FitImage(display_, image, box_.shownPixels(), box_.backColor());
        displayStale_ = false;
    }
    painter.drawImage(area.topLeft(), display_, area);
}

// Light on a dark background, dark on a light one.
void PictureSurface::paintHint(QPainter& painter) const {
    if (hint_.isEmpty()) return;
    const bool dark = ToQColor(box_.backColor()).lightness() < 128;
    painter.setPen(dark ? QColor(0xC0, 0xC0, 0xC0) : QColor(0x40, 0x40, 0x40));
    painter.setFont(font());
    painter.drawText(hintArea_, Qt::AlignCenter | Qt::TextWordWrap, hint_);
}

// A notch is 120 eighths of a degree; a fine-grained wheel sends parts of one, which add up.
void PictureSurface::wheelEvent(QWheelEvent* event) {
    if (!box_.onWheel) {
        event->ignore();
        return;
    }
    event->accept();
    constexpr int kNotch = 120;
    wheelTurned_ += event->angleDelta();
    const int notchesRight = -(wheelTurned_.x() / kNotch);
    const int notchesDown = -(wheelTurned_.y() / kNotch);
    wheelTurned_ -= QPoint(-notchesRight * kNotch, -notchesDown * kNotch);
    if (notchesDown != 0 || notchesRight != 0)
        box_.onWheel(notchesDown, notchesRight, ShiftState(event->modifiers()));
}

void PictureSurface::mousePressEvent(QMouseEvent* event) {
    event->accept();
    pressed_ = true;
    deliverMouse(box_.onMouseDown, ButtonNumber(event->button()), ShiftState(event->modifiers()),
                 event->position());
}

void PictureSurface::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    deliverMouse(box_.onMouseMove, ButtonsHeld(event->buttons()), ShiftState(event->modifiers()),
                 event->position());
}

void PictureSurface::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    deliverMouse(box_.onMouseUp, ButtonNumber(event->button()), ShiftState(event->modifiers()),
                 event->position());
    const bool inside = rect().contains(event->position().toPoint());
    if (pressed_ && inside && event->buttons() == Qt::NoButton) {
        pressed_ = false;
        Fire(box_.onClick);
    }
    if (event->buttons() == Qt::NoButton) pressed_ = false;
}

void PictureSurface::deliverMouse(const MouseHandler& handler, int button, int shift,
                                  QPointF position) const {
    if (!handler) return;
    const double px = std::floor(position.x());
    const double py = std::floor(position.y());
    const bool userScale = box_.hasUserScale();
    const int w = std::max(width(), 1), h = std::max(height(), 1);
    double unitX = userScale ? px * box_.userScaleWidth() / w : px;
    double unitY = userScale ? py * box_.userScaleHeight() / h : py;
    // Over a user-scaled picture the pointer stands on the image pixel that its screen pixel
    // shows, so that a pick there reads the colour seen.
    if (userScale && px >= 0 && py >= 0 && px < w && py < h) {
        if (const std::optional<ImagePixel> shown = box_.shownPixels().shownAt(
                static_cast<int>(px), static_cast<int>(py), width(), height())) {
            unitX = shown->x;
            unitY = shown->y;
        }
    }
    handler(button, shift, unitX, unitY);
}

}  // namespace platform
