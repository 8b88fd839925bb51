#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <span>

#include "platform/bitmap.h"
#include "platform/character_batch.h"
#include "platform/fonts.h"
#include "platform/shaped_characters.h"
#include "platform/shown_pixels.h"

class QImage;

namespace platform {

// The persistent image of a picture: everything drawn goes into it and pixel reads come from it.
// It holds no widget; a picture box shows it and is told of every change.
//
// In pixel scale the image has the size of the drawing area it is given. In a user scale it holds
// one pixel per scale unit (imageWidth x imageHeight of them) and keeps which drawing set each
// pixel last, for the rule of which pixel shows where several share a screen pixel
// (shown_pixels.h).
class PersistentImage {
public:
    PersistentImage();
    PersistentImage(const PersistentImage&) = delete;
    PersistentImage& operator=(const PersistentImage&) = delete;
    virtual ~PersistentImage();

    void setUserScale(double scaleWidth, double scaleHeight, int imageWidth, int imageHeight);
    bool hasUserScale() const { return userScale_; }
    double userScaleWidth() const { return scaleWidth_; }
    double userScaleHeight() const { return scaleHeight_; }

    // A new background colour erases the drawing.
    void setBackColor(ColourValue colour);
    ColourValue backColor() const { return backColor_; }
    void setForeColor(ColourValue colour) { foreColor_ = colour; }
    ColourValue foreColor() const { return foreColor_; }

    // An auto-sizing picture takes the size of the picture it is given; given none, its drawing
    // area shrinks to nothing.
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

    // The picture becomes the image, as opaque pixels with transparent parts showing the
    // background; an image that does not size itself keeps the part that fits it.
    void setPicture(const Bitmap& picture);
    // The picture as it is held: the same pixels as the image until something is drawn.
    const Bitmap& picture() const { return picture_; }
    Bitmap image() const;  // the image as it is now; later drawing does not change it

    // What a picture box shows: the image, and in a user scale which pixel shows where.
    const QImage& shownImage() const;
    const ShownPixels& shownPixels() const { return shown_; }

protected:
    // In pixel scale the image follows the drawing area, keeping what fits of its drawing.
    void setAreaSize(int width, int height);
    // Called after every change of the drawing.
    virtual void drawingChanged() {}
    // Called when an auto-sizing image has taken the size of a picture.
    virtual void sizedToPicture(int, int) {}

private:
    struct Pixels;  // the image and the drawing font, as Qt holds them
    void imageChanged();

    std::unique_ptr<Pixels> p_;
    ShownPixels shown_;
    bool userScale_ = false;
    double scaleWidth_ = 0;
    double scaleHeight_ = 0;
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
