#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QWidget>
#include <optional>

#include "platform/picture_box.h"

namespace platform {

class PictureSurface;

// Paints the one-pixel border of a picture box around its drawing area. The whole box is filled
// and the drawing area paints over it: on a screen scaled by a fraction, or by 2, a one-pixel
// outline covers fewer screen pixels than the drawing area leaves free, and the window would
// show between the line and the picture.
//
// The frame is the box's widget and takes the keyboard focus for it; its drawing area handles
// the keys and shows the focus.
class PictureFrame : public QWidget {
public:
    PictureFrame(QWidget* parent, int border) : QWidget(parent), border_(border) {}
    void setSurface(PictureSurface* surface) { surface_ = surface; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    int border_;
    PictureSurface* surface_ = nullptr;
};

// The drawing area of a picture box: paints its persistent image with the hint over it, and
// hands the box's handlers the mouse and the wheel in the picture's own units. Every mouse event
// is accepted so that a press never falls through to a picture underneath.
class PictureSurface : public QWidget {
public:
    PictureSurface(QWidget* parent, PictureBox& box);

    // Asks for one repaint however many drawing calls come before it; the request is renewed
    // once the picture has been painted (every show and expose paints it too).
    void imageChanged();
    void areaResized();

    void setHint(const QString& text, const QRect& area);
    const QString& hint() const { return hint_; }

    // The pick point of a box that picks by keyboard, in pixels of the drawing area.
    void setKeyboardPicking(bool on) { keyboardPicking_ = on; }
    std::optional<QPoint> pickPoint() const { return pickPoint_; }
    // An arrow key moves the pick point one pixel, ten with Shift, and presses there; false for
    // any other key, or when the box does not pick by keyboard.
    bool arrowKey(const QKeyEvent& event);
    void focusChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override { mousePressEvent(event); }
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QPoint pixelUnder(const QMouseEvent& event) const;  // the pointer's pixel of the area
    void paintImage(QPainter& painter, const QRect& area);
    void paintHint(QPainter& painter) const;
    void paintPickPoint(QPainter& painter) const;
    QRect seenArea() const;
    void deliverMouse(const MouseHandler& handler, int button, int shift, QPoint pixel) const;

    PictureBox& box_;
    QImage display_;  // the image fitted to the drawing area, for a user scale
    bool displayStale_ = true;
    bool repaintRequested_ = false;
    bool pressed_ = false;
    QString hint_;
    QRect hintArea_;
    QPoint wheelTurned_;  // what the wheel turned short of a whole notch, across and down
    bool keyboardPicking_ = false;
    std::optional<QPoint> pickPoint_;  // where the last press was, by mouse or by key
};

}  // namespace platform
