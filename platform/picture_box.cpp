/*
 * Ties an outer frame widget and the surface inside it to the image in the PersistentImage base.
 * Sizes pass inwards from frame to surface to image; changes of the drawing pass back to the
 * surface, which repaints.
 */
#include "platform/picture_box.h"

#include <algorithm>

#include "platform/picture_surface.h"

namespace platform {

PictureBox::PictureBox(Container& parent, bool border)
    : Control(new PictureFrame(parent.clientWidget(), border ? 1 : 0)),
      surface_(new PictureSurface(widget(), *this)),
      border_(border ? 1 : 0) {
    static_cast<PictureFrame*>(widget())->setSurface(surface_);
    surface_->move(border_, border_);
    widget()->show();
    surface_->show();
}

// The surface holds a reference to this box, so the widgets go while the box is still whole.
PictureBox::~PictureBox() { destroyWidget(); }

QWidget* PictureBox::clientWidget() const { return surface_; }

void PictureBox::resize(int width, int height) {
    Control::resize(width, height);
    // With a border, a width of 100 leaves 98; a width of 1 would give -1, held at 0.
    const int w = std::max(width - 2 * border_, 0);
    const int h = std::max(height - 2 * border_, 0);
    surface_->resize(w, h);
    setAreaSize(w, h);
    // setAreaSize does not call drawingChanged, so the surface is told here.
    surface_->areaResized();
}

int PictureBox::scaleWidthPixels() const { return surface_->width(); }
int PictureBox::scaleHeightPixels() const { return surface_->height(); }

double PictureBox::scaleWidth() const {
    return hasUserScale() ? userScaleWidth() : surface_->width();
}
double PictureBox::scaleHeight() const {
    return hasUserScale() ? userScaleHeight() : surface_->height();
}

void PictureBox::setHint(const std::string& text, int left, int top, int width, int height) {
    surface_->setHint(QString::fromStdString(text), QRect(left, top, width, height));
}

std::string PictureBox::hint() const { return surface_->hint().toStdString(); }

void PictureBox::setKeyboardPicking(bool on) {
    surface_->setKeyboardPicking(on);
    // The frame takes the focus and passes arrow keys to the surface.
    widget()->setFocusPolicy(on ? Qt::TabFocus : Qt::NoFocus);
}

std::optional<PictureBox::AreaPixel> PictureBox::pickPoint() const {
    const std::optional<QPoint> at = surface_->pickPoint();
    if (!at) return std::nullopt;
    return AreaPixel{at->x(), at->y()};
}

void PictureBox::drawingChanged() { surface_->imageChanged(); }

void PictureBox::sizedToPicture(int width, int height) {
    // Adds the border that resize takes off: a picture 200 wide asks for 202 and gets an area of
    // 200, so setAreaSize leaves the new image alone.
    resize(width + 2 * border_, height + 2 * border_);
}

}  // namespace platform
