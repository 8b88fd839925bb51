#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/control.h"
#include "platform/persistent_image.h"

namespace platform {

class PictureSurface;

// Button number and shift state as the mouse handlers receive them, X and Y in scale units.
using MouseHandler = std::function<void(int button, int shift, double x, double y)>;

// Whole notches of the mouse wheel: notchesDown positive when it turns towards the user,
// notchesRight positive when it tilts right; shift as for the mouse.
using WheelHandler = std::function<void(int notchesDown, int notchesRight, int shift)>;

inline constexpr int kLeftButton = 1;
inline constexpr int kRightButton = 2;
inline constexpr int kMiddleButton = 4;
inline constexpr int kShiftHeld = 1;  // in the shift state, with 2 for Ctrl and 4 for Alt

// A picture box: a drawing area that shows its persistent image (persistent_image.h), with a
// hint over it, and hands its handlers the mouse in the picture's own units.
//
// In a user scale the image is shown fitted into the drawing area. Where several image pixels
// fall on one screen pixel, the one drawn last shows, and the mouse handlers get its position, so
// that a pick reads the colour under the pointer (shown_pixels.h).
class PictureBox : public Control, public Container, public PersistentImage {
public:
    PictureBox(Container& parent, bool border);
    ~PictureBox() override;

    QWidget* clientWidget() const override;

    void resize(int width, int height) override;
    int scaleWidthPixels() const;  // the drawing area in pixels
    int scaleHeightPixels() const;
    double scaleWidth() const;
    double scaleHeight() const;

    // A text shown centred in a part of the drawing area, wrapped at its blanks to the part's
    // width, over the picture but not in it: the image and pixel reads never hold it. An empty
    // text shows none.
    void setHint(const std::string& text, int left, int top, int width, int height);
    std::string hint() const;

    // A box that picks by keyboard takes the focus by Tab. While it has it, a mark shows its pick
    // point, and the arrow keys move the point one pixel of the drawing area (ten with Shift) and
    // press there, as the mouse would. The point starts where the box was last pressed, or in
    // the middle of what is seen of it, and stays in what is seen.
    void setKeyboardPicking(bool on);
    struct AreaPixel {
        int x;
        int y;
        friend bool operator==(const AreaPixel&, const AreaPixel&) = default;
    };
    std::optional<AreaPixel> pickPoint() const;  // none before the first focus or press

    Handler onClick;
    MouseHandler onMouseDown;
    MouseHandler onMouseMove;
    MouseHandler onMouseUp;
    // A box without a wheel handler leaves the wheel to the control it lies in.
    WheelHandler onWheel;

private:
    void drawingChanged() override;
    void sizedToPicture(int width, int height) override;

    PictureSurface* surface_;
    int border_;
};

}  // namespace platform
