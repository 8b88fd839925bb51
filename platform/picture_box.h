#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "platform/bitmap.h"
#include "platform/character_batch.h"
#include "platform/control.h"
#include "platform/shaped_characters.h"

namespace platform {

// Button number and shift state as the mouse handlers receive them, X and Y in scale units.
using MouseHandler = std::function<void(int button, int shift, double x, double y)>;

// Whole notches of the mouse wheel: notchesDown positive when it turns towards the user,
// notchesRight positive when it tilts right; shift as for the mouse.
using WheelHandler = std::function<void(int notchesDown, int notchesRight, int shift)>;

inline constexpr int kLeftButton = 1;
inline constexpr int kRightButton = 2;
inline constexpr int kMiddleButton = 4;
inline constexpr int kShiftHeld = 1;  // in the shift state, with 2 for Ctrl and 4 for Alt

// A picture box: a drawing area with a persistent image that everything drawn goes into, that
// painting shows and that pixel reads come from.
//
// In pixel scale the image has the size of the drawing area. In a user scale the image holds one
// pixel per scale unit (imageWidth x imageHeight of them) and is shown fitted into the drawing
// area. Where several image pixels fall on one screen pixel, the one drawn last shows, and the
// mouse handlers get its position, so that a pick reads the colour under the pointer
// (shown_pixels.h).
class PictureBox : public Control, public Container {
public:
    PictureBox(Container& parent, bool border);
    ~PictureBox() override;

    QWidget* clientWidget() const override;

    void resize(int width, int height) override;
    int scaleWidthPixels() const;  // the drawing area in pixels
    int scaleHeightPixels() const;

    void setUserScale(double scaleWidth, double scaleHeight, int imageWidth, int imageHeight);
    double scaleWidth() const;
    double scaleHeight() const;

    // A new background colour erases the drawing.
    void setBackColor(ColourValue colour);
    ColourValue backColor() const { return backColor_; }
    void setForeColor(ColourValue colour) { foreColor_ = colour; }
    ColourValue foreColor() const { return foreColor_; }

    // An auto-sizing box takes the size of the picture it is given; given none, its drawing area
    // shrinks to nothing.
    void setAutoSize(bool on) { autoSize_ = on; }

    void clear();  // fills with the background colour; print position (0, 0)
    // A plain vertical line at x from y1 up to but not including y2, either way up. Only what
    // lies inside the image is drawn, however far outside it a coordinate is.
    void verticalLine(double x, double y1, double y2, ColourValue colour);
    // A filled box with both corners included.
    void fillBox(double x1, double y1, double x2, double y2, ColourValue colour);
    // Filled boxes from (first + i, y1) to (first + i, y2), each in colours[i]: the pixels and
    // drawing order of that many fillBox calls made in the order given, written as one row and
    // copied down.
    enum class ColumnOrder { LeftToRight, RightToLeft };
    void fillColumns(int first, double y1, double y2, std::span<const ColourValue> colours,
                     ColumnOrder order = ColumnOrder::LeftToRight);
    std::optional<ColourValue> point(double x, double y) const;
    // Counts the changes of the drawing (drawing, clearing, a new size), so that a long drawing
    // can tell whether anything else changed the picture between its own steps.
    unsigned long long changes() const { return changes_; }

    // Text output at the print position, measured at 96 dpi in the picture's own font.
    void setDrawingFont(const FontSpec& font);
    const FontSpec& drawingFont() const { return drawingFont_; }
    double currentX() const { return currentX_; }
    double currentY() const { return currentY_; }
    void setCurrentX(double x) { currentX_ = x; }
    void setCurrentY(double y) { currentY_ = y; }
    int textHeight() const;
    // The drawing font's characters, each shaped once, for drawing a long text in one go. Valid
    // until the drawing font changes.
    ShapedCharacters& shapedCharacters();
    // Draws runs [first, last) of a batch in one painting session: the same pixels as printing
    // each of its characters at its place in its own colour. The print position stays.
    void drawBatch(const CharacterBatch& batch, std::size_t first, std::size_t last);

    // The picture becomes the box's image, as opaque pixels with transparent parts showing the
    // background; a box that does not size itself shows the part that fits its drawing area.
    void setPicture(const Bitmap& picture);
    // The picture as the box holds it: the same pixels as its image until something is drawn.
    const Bitmap& picture() const { return picture_; }
    Bitmap image() const;  // the drawing area's bitmap

    // One line of text shown centred in a part of the drawing area, over the picture but not in
    // it: the image and pixel reads never hold it. An empty text shows none.
    void setHint(const std::string& text, int left, int top, int width, int height);
    std::string hint() const;

    Handler onClick;
    MouseHandler onMouseDown;
    MouseHandler onMouseMove;
    MouseHandler onMouseUp;
    // A box without a wheel handler leaves the wheel to the control it lies in.
    WheelHandler onWheel;

private:
    friend class PictureSurface;
    struct Drawing;  // the widgets, the image and the rule for showing it
    void imageChanged();
    void resizeImage(int width, int height);
    void deliverMouse(const MouseHandler& handler, int button, int shift, double x, double y) const;
    void deliverWheel(int angleRight, int angleDown, int shift);

    std::unique_ptr<Drawing> d_;
    bool autoSize_ = false;
    ColourValue backColor_ = engine::kWhite;
    ColourValue foreColor_ = engine::kBlack;
    unsigned long long changes_ = 0;
    Bitmap picture_;
    FontSpec drawingFont_;
    double currentX_ = 0;
    double currentY_ = 0;
};

}  // namespace platform
