#include "platform/picture_surface.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <span>

#include "platform/colour_conversion.h"
#include "platform/pointer_pixel.h"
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
// shows there, the background where none does. A row that shows the same columns as the row
// above, of an image row of the same colours, is a copy of it.
void FitImage(QImage& display, const QImage& image, const ShownPixels& shown,
              ColourValue background) {
    const int w = display.width();
    const QRgb backgroundRgb = ToQRgb(background);
    const auto imageRow = [&](int y) {
        return reinterpret_cast<const QRgb*>(image.constScanLine(y));
    };
    const auto imageBytes = static_cast<std::size_t>(image.width()) * sizeof(QRgb);
    uchar* displayBits = display.bits();
    const qsizetype displayStride = display.bytesPerLine();
    int imageRowAbove = -1;
    shown.forEachShownRow(w, display.height(), [&](int py, const ShownPixels::ShownRow& row) {
        QRgb* target = reinterpret_cast<QRgb*>(displayBits + py * displayStride);
        if (row.imageRow < 0) {
            for (std::size_t px = 0; px < static_cast<std::size_t>(w); ++px) {
                const ImagePixel pixel = row.pixels[px];
                target[px] = pixel.x >= 0 ? imageRow(pixel.y)[pixel.x] : backgroundRgb;
            }
        } else if (row.asRowAbove &&
                   std::memcmp(imageRow(row.imageRow), imageRow(imageRowAbove), imageBytes) == 0) {
            std::memcpy(target, displayBits + (py - 1) * displayStride,
                        static_cast<std::size_t>(w) * sizeof(QRgb));
        } else {
            const QRgb* source = imageRow(row.imageRow);
            for (std::size_t px = 0; px < static_cast<std::size_t>(w); ++px)
                target[px] = row.columns[px] >= 0 ? source[row.columns[px]] : backgroundRgb;
        }
        imageRowAbove = row.imageRow;
    });
}

// Where the pointer stands, in the widget's logical pixels and exactly. Qt hands a widget its mouse
// event's position rounded to whole logical pixels; on a screen scaled by 2, or by a fraction, a
// logical pixel is more than one device pixel, and rounding takes the pointer on the second half
// of a picture's pixel to the next one. The position in the window keeps its fraction: less the
// widget's place in the window it is exact. An event sent to the widget directly (as QTest sends
// them) has the widget's own position in the window's place, and that position is exact already.
QPointF PointerPosition(const QMouseEvent& event, QPointF origin) {
    const QPointF inWindow = event.scenePosition() - origin;
    const QPointF rounded = event.position();
    const bool agrees =
        std::abs(inWindow.x() - rounded.x()) <= 0.5 && std::abs(inWindow.y() - rounded.y()) <= 0.5;
    return agrees ? inWindow : rounded;
}

}  // namespace

void PictureFrame::paintEvent(QPaintEvent* event) {
    if (border_ == 0) return;
    QPainter painter(this);
    painter.fillRect(event->rect(), QColor(0x40, 0x40, 0x40));
}

void PictureFrame::keyPressEvent(QKeyEvent* event) {
    if (surface_ == nullptr || !surface_->arrowKey(*event)) QWidget::keyPressEvent(event);
}

void PictureFrame::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    if (surface_ != nullptr) surface_->focusChanged();
}

void PictureFrame::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    if (surface_ != nullptr) surface_->focusChanged();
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
    paintPickPoint(painter);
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

// A ring of black around a ring of white, three pixels out from the pick point, leaves the pixel
// and its neighbours showing and stands out on any colour.
void PictureSurface::paintPickPoint(QPainter& painter) const {
    if (!keyboardPicking_ || !pickPoint_ || !parentWidget()->hasFocus()) return;
    const QPoint at = *pickPoint_;
    painter.setPen(Qt::black);
    painter.drawRect(at.x() - 3, at.y() - 3, 6, 6);
    painter.setPen(Qt::white);
    painter.drawRect(at.x() - 2, at.y() - 2, 4, 4);
}

// The part of the drawing area the user sees: inside every widget it lies in, and not under a
// widget in front of it (a pasted image is larger than its viewport, whose bars lie over it).
QRect PictureSurface::seenArea() const {
    QRegion seen(rect());
    for (const QWidget* child = this; !child->isWindow(); child = child->parentWidget()) {
        const QWidget* parent = child->parentWidget();
        seen &= QRect(mapFrom(parent, QPoint(0, 0)), parent->size());
        const QObjectList& siblings = parent->children();
        for (auto above = siblings.begin() + siblings.indexOf(child) + 1; above != siblings.end();
             ++above) {
            const auto* sibling = qobject_cast<const QWidget*>(*above);
            if (sibling != nullptr && !sibling->isHidden() && !sibling->isWindow())
                seen -= QRect(mapFrom(parent, sibling->pos()), sibling->size());
        }
    }
    return seen.isEmpty() ? rect() : seen.boundingRect();
}

// Focus shows the pick point: where the box was last pressed, or in the middle of what is seen
// when it has not been pressed yet or that place is out of sight.
void PictureSurface::focusChanged() {
    if (!keyboardPicking_) return;
    const QRect seen = seenArea();
    if (!pickPoint_ || !seen.contains(*pickPoint_)) pickPoint_ = seen.center();
    update();
}

bool PictureSurface::arrowKey(const QKeyEvent& event) {
    if (!keyboardPicking_) return false;
    QPoint step;
    switch (event.key()) {
        case Qt::Key_Left: step = {-1, 0}; break;
        case Qt::Key_Right: step = {1, 0}; break;
        case Qt::Key_Up: step = {0, -1}; break;
        case Qt::Key_Down: step = {0, 1}; break;
        default: return false;
    }
    if (event.modifiers() & Qt::ShiftModifier) step *= 10;
    const QRect seen = seenArea();
    const QPoint from = pickPoint_.value_or(seen.center()) + step;
    const QPoint at(std::clamp(from.x(), seen.left(), seen.right()),
                    std::clamp(from.y(), seen.top(), seen.bottom()));
    pickPoint_ = at;
    update();
    // A press and its release where the point stands, as the left button gives them.
    deliverMouse(box_.onMouseDown, kLeftButton, 0, at);
    deliverMouse(box_.onMouseUp, kLeftButton, 0, at);
    Fire(box_.onClick);
    return true;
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
    const QPoint pixel = pixelUnder(*event);
    if (keyboardPicking_ && rect().contains(pixel)) {
        pickPoint_ = pixel;
        update();
    }
    deliverMouse(box_.onMouseDown, ButtonNumber(event->button()), ShiftState(event->modifiers()),
                 pixel);
}

void PictureSurface::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    deliverMouse(box_.onMouseMove, ButtonsHeld(event->buttons()), ShiftState(event->modifiers()),
                 pixelUnder(*event));
}

void PictureSurface::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    deliverMouse(box_.onMouseUp, ButtonNumber(event->button()), ShiftState(event->modifiers()),
                 pixelUnder(*event));
    const bool inside = rect().contains(pixelUnder(*event));
    if (pressed_ && inside && event->buttons() == Qt::NoButton) {
        pressed_ = false;
        Fire(box_.onClick);
    }
    if (event->buttons() == Qt::NoButton) pressed_ = false;
}

QPoint PictureSurface::pixelUnder(const QMouseEvent& event) const {
    const QPointF position = PointerPosition(event, mapTo(window(), QPointF(0, 0)));
    const double ratio = devicePixelRatioF();
    return {PixelUnderPointer(position.x(), ratio), PixelUnderPointer(position.y(), ratio)};
}

// The pointer in the picture's own units: the pixel under it, in a picture of pixels; over a
// user-scaled picture, the image pixel that the screen pixel under the pointer shows, so that a
// pick there reads the colour seen.
void PictureSurface::deliverMouse(const MouseHandler& handler, int button, int shift,
                                  QPoint pixel) const {
    if (!handler) return;
    if (!box_.hasUserScale()) {
        handler(button, shift, pixel.x(), pixel.y());
        return;
    }
    if (rect().contains(pixel)) {
        if (const std::optional<ImagePixel> shown =
                box_.shownPixels().shownAt(pixel.x(), pixel.y(), width(), height())) {
            handler(button, shift, shown->x, shown->y);
            return;
        }
    }
    const int w = std::max(width(), 1), h = std::max(height(), 1);
    handler(button, shift, pixel.x() * box_.userScaleWidth() / w,
            pixel.y() * box_.userScaleHeight() / h);
}

}  // namespace platform
