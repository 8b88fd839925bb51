#pragma once

#include <QImage>
#include <QPushButton>
#include <QWidget>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/blend.h"

// The plain Qt widgets the floors are built from: what a program showing the same result needs
// at the least, with none of the program's controls, scales or handlers.
namespace bench {

// A drawing area that shows its image at one pixel per pixel, and reports presses and drags of
// the left button.
class ImageView : public QWidget {
public:
    ImageView(QWidget* parent, QRect geometry);

    QImage image;
    std::function<void(QPoint)> onPress;
    std::function<void(QPoint)> onDrag;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
};

// A top-level window of the program's size for a floor's widgets, shown and exposed.
class FloorWindow : public QWidget {
public:
    FloorWindow();
    // Shows the window and lets events run until it is exposed and idle.
    void showAndSettle();
};

// A swatch: a plain widget showing its background colour, that reports a click.
class Swatch : public QWidget {
public:
    Swatch(QWidget* parent, QRect geometry);
    void setColour(QRgb colour);
    QRgb colour() const;

    std::function<void()> onClick;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// A button at its place that runs `onClick` when clicked. As the program's buttons, a click
// leaves the focus where it was, so the control that had it does not repaint at the click.
QPushButton* Button(QWidget* parent, const char* caption, QRect geometry,
                    std::function<void()> onClick);

// The viewport of a pasted picture as plain widgets: a black backdrop clipping the image's view,
// just right of the vertical bar, the bars' ranges set from the image's size; the bars, the
// corner square and the switch button shown with the picture. "Paste Image" shows the image that
// `take` gives.
class PasteImageFloor {
public:
    PasteImageFloor(QWidget& window, std::function<QImage()> take);
    QWidget* button() const { return button_; }
    ImageView* view() const { return view_; }

private:
    std::vector<QWidget*> shown_;
    ImageView* view_;
    QWidget* button_;
};

// The blend bar's columns from `start` to `end` as hex text, for a floor's HTML.
std::array<std::string, engine::kBlendColumns> BarHexTexts(engine::ColourValue start,
                                                           engine::ColourValue end);
// One line of the shaded image from `start` to `end`: each position of its axis in the bar
// colour of its line, for a floor that copies it into every other line.
std::vector<QRgb> GradientRow(int length, bool mirrored, engine::ColourValue start,
                              engine::ColourValue end);

// Writes `row` into the first line of `image` and copies it into every other line: the whole
// drawing of a picture whose columns each hold one colour.
void FillColumns(QImage& image, const QRgb* row);

// A picture of `columns` columns squeezed into `pixels` screen pixels: the column under the
// left edge of screen pixel `pixel`, one of those the pixel may show.
int ColumnAtPixel(int pixel, int pixels, int columns);
// True when screen pixel `pixel` covers part of `column`, so that it may show it.
bool PixelCoversColumn(int pixel, int pixels, int columns, int column);

}  // namespace bench
