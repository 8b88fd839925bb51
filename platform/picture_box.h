#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/bitmap.h"
#include "platform/character_batch.h"
#include "platform/control.h"
#include "platform/shaped_characters.h"

namespace platform {

class PictureSurface;

// Button number and shift state as the mouse handlers receive them, X and Y in scale units.
using MouseHandler = std::function<void(int button, int shift, double x, double y)>;

inline constexpr int kLeftButton = 1;
inline constexpr int kRightButton = 2;
inline constexpr int kMiddleButton = 4;

// A picture box: a drawing area with a persistent image that everything drawn goes into, that
// painting shows and that pixel reads come from.
//
// In pixel scale the image has the size of the drawing area. In a user scale the image holds one
// pixel per scale unit (imageWidth x imageHeight of them) and is shown stretched into the
// drawing area, each screen pixel showing the image pixel that a pick at that point reads.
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

    // Kept for the record: every picture keeps its drawing in an image.
    void setAutoRedraw(bool on) { autoRedraw_ = on; }
    bool autoRedraw() const { return autoRedraw_; }
    // An auto-sizing box takes the size of the picture it is given.
    void setAutoSize(bool on) { autoSize_ = on; }

    void clear();  // fills with the background colour; print position (0, 0)
    // A plain line from (x1, y1) up to but not including (x2, y2).
    void line(double x1, double y1, double x2, double y2, ColourValue colour);
    // A filled box with both corners included.
    void fillBox(double x1, double y1, double x2, double y2, ColourValue colour);
    // Filled boxes from (first + i, y1) to (first + i, y2), each in colours[i]: the pixels of
    // that many fillBox calls, written as one row and copied down. Each column is an image
    // column of its own, so the order the boxes would be drawn in does not matter.
    void fillColumns(int first, double y1, double y2, std::span<const ColourValue> colours);
    std::optional<ColourValue> point(double x, double y) const;

    // Text output at the print position, measured at 96 dpi in the picture's own font.
    void setDrawingFont(const FontSpec& font);
    const FontSpec& drawingFont() const { return drawingFont_; }
    double currentX() const { return currentX_; }
    double currentY() const { return currentY_; }
    void setCurrentX(double x) { currentX_ = x; }
    void setCurrentY(double y) { currentY_ = y; }
    int textWidth(std::string_view text) const;
    int textHeight() const;
    void print(std::string_view text);  // moves x on by the text's width
    void newLine();                     // x = 0, y one line lower
    // The drawing font's characters, each shaped once, for drawing a long text in one go. Valid
    // until the drawing font changes.
    ShapedCharacters& shapedCharacters();
    // Draws runs [first, last) of a batch in one painting session: the same pixels as printing
    // each of its characters at its place in its own colour. The print position stays.
    void drawBatch(const CharacterBatch& batch, std::size_t first, std::size_t last);

    void setPicture(const Bitmap& picture);
    const Bitmap& picture() const { return picture_; }
    Bitmap image() const;  // the drawing area's bitmap

    Handler onClick;
    MouseHandler onMouseDown;
    MouseHandler onMouseMove;
    MouseHandler onMouseUp;

private:
    friend class PictureSurface;
    void imageChanged();
    void paintSurface(QPainter& painter, const QRect& area);
    void deliverMouse(const MouseHandler& handler, int button, int shift, QPointF position) const;
    // One image pixel per scale unit.
    static int toImageX(double x) { return static_cast<int>(std::floor(x)); }
    static int toImageY(double y) { return static_cast<int>(std::floor(y)); }
    void resizeImage(int width, int height);
    void updateDisplayTables();

    QWidget* frame_;
    PictureSurface* surface_;
    int border_;
    bool userScale_ = false;
    double scaleWidth_ = 0;
    double scaleHeight_ = 0;
    bool autoRedraw_ = false;
    bool autoSize_ = false;
    ColourValue backColor_ = engine::kWhite;
    ColourValue foreColor_ = engine::kBlack;
    QImage image_;
    QImage display_;  // the image stretched to the drawing area, for a user scale
    bool displayStale_ = true;
    // For each pixel of the drawing area, the image column and row it shows (-1: none), worked
    // out once for each size of the area and the image rather than at every paint.
    std::vector<int> displayColumns_;
    std::vector<int> displayRows_;
    QSize displayTablesArea_;
    QSize displayTablesImage_;
    bool repaintRequested_ = false;
    Bitmap picture_;
    FontSpec drawingFont_;
    QFont drawingQFont_;
    QFontMetrics metrics_;
    std::unique_ptr<ShapedCharacters> shaped_;
    double currentX_ = 0;
    double currentY_ = 0;
};

}  // namespace platform
