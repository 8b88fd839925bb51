/*
 * Supplies plain Qt widgets and pixel arithmetic for drawing pictures whose columns each hold one
 * colour. The widgets pass mouse input to callbacks that their user sets, and repaint from an
 * image or a palette colour. For the drawing, a row of colours is worked out once and copied down
 * an image, and two integer functions relate screen pixels to the columns of a squeezed picture.
 */
#include "floor_widgets.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

#include "engine/shaded_image.h"
#include "event_driving.h"
#include "platform/colour_conversion.h"

namespace bench {

namespace {

constexpr int kWindowWidth = 490;
constexpr int kWindowHeight = 392;

}  // namespace

ImageView::ImageView(QWidget* parent, QRect geometry) : QWidget(parent) {
    setGeometry(geometry);
    // Qt no longer clears the background before a paint, so the image has to cover the whole
    // widget.
    setAttribute(Qt::WA_OpaquePaintEvent);
    image = QImage(geometry.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
}

void ImageView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    // Target and source share the same offset, so a partial repaint copies just the exposed part,
    // unscaled.
    painter.drawImage(event->rect().topLeft(), image, event->rect());
}

void ImageView::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && onPress) onPress(event->position().toPoint());
}

void ImageView::mouseMoveEvent(QMouseEvent* event) {
    // A move event's `button()` is always NoButton; the held buttons are in `buttons()`.
    if ((event->buttons() & Qt::LeftButton) && onDrag) onDrag(event->position().toPoint());
}

FloorWindow::FloorWindow() { setFixedSize(kWindowWidth, kWindowHeight); }

void FloorWindow::showAndSettle() {
    show();
    // Waiting comes first, because the event queue can run empty before the window is exposed.
    WaitExposed(this);
    Settle();
}

Swatch::Swatch(QWidget* parent, QRect geometry) : QWidget(parent) {
    setGeometry(geometry);
    setAutoFillBackground(true);
}

void Swatch::setColour(QRgb colour) {
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor::fromRgb(colour));
    setPalette(colours);  // repaints
}

// `rgb()` gives an alpha of 0xFF, so compare the result with opaque values.
QRgb Swatch::colour() const { return palette().color(QPalette::Window).rgb(); }

void Swatch::mouseReleaseEvent(QMouseEvent* event) {
    // Qt sends the release to the widget that was pressed, even when the pointer has left it; the
    // bounds test drops such a release.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) &&
        onClick)
        onClick();
}

QPushButton* Button(QWidget* parent, const char* caption, QRect geometry,
                    std::function<void()> onClick) {
    auto* button = new QPushButton(QString::fromUtf8(caption), parent);
    button->setGeometry(geometry);
    button->setFocusPolicy(Qt::TabFocus);
    QObject::connect(button, &QPushButton::clicked, std::move(onClick));
    return button;
}

PasteImageFloor::PasteImageFloor(QWidget& window, std::function<QImage()> take) {
    auto* palette = new Swatch(&window, {17, 17, 209, 79});
    // Children are clipped to their parent, which cuts off a large picture. The view starts at
    // window x 17 + 16 = 33, where the vertical bar (16 + 17) ends.
    auto* backdrop = new Swatch(palette, {0, 0, 209, 81});
    backdrop->setColour(qRgb(0, 0, 0));
    view_ = new ImageView(backdrop, {16, 0, 73, 49});
    auto* vertical = new QScrollBar(Qt::Vertical, &window);
    vertical->setGeometry(16, 16, 17, 65);
    auto* horizontal = new QScrollBar(Qt::Horizontal, &window);
    horizontal->setGeometry(32, 80, 196, 17);
    auto* corner = new Swatch(&window, {16, 80, 17, 17});
    corner->setColour(qRgb(0xC0, 0xC0, 0xC0));
    auto* toggle = Button(&window, "Color Bar", {16, 176, 97, 20}, [] {});
    shown_ = {vertical, horizontal, toggle, corner, backdrop, view_};
    // Hidden explicitly, these stay hidden when the window is shown, until the first paste.
    for (QWidget* widget : shown_) widget->hide();
    // The handler holds `this` and raw widget pointers, so this object must stay in place and
    // outlive clicks on the button.
    button_ = Button(&window, "Paste Image", {16, 152, 97, 20}, [=, this] {
        view_->image = take();
        view_->setGeometry(16, 0, view_->image.width(), view_->image.height());
        // The minimum is the view's left, 16, negated. A picture 500 wide gives a maximum of 291,
        // its overhang past the 209 wide backdrop. For a narrow picture Qt raises a maximum below
        // the minimum to the minimum.
        horizontal->setRange(-16, view_->image.width() - 209);
        horizontal->setValue(-16);
        vertical->setRange(0, view_->image.height() - 63);
        vertical->setValue(0);
        for (QWidget* widget : shown_) widget->show();
        view_->update();
    });
}

std::array<std::string, engine::kBlendColumns> BarHexTexts(engine::ColourValue start,
                                                           engine::ColourValue end) {
    std::array<std::string, engine::kBlendColumns> hex;
    for (int column = 0; column < engine::kBlendColumns; ++column)
        hex[static_cast<std::size_t>(column)] =
            engine::ToHexText(engine::BlendColumnColour(start, end, column));
    return hex;
}

std::vector<QRgb> GradientRow(int length, bool mirrored, engine::ColourValue start,
                              engine::ColourValue end) {
    // Entries start at 0, and the plan's lines may fill them in any order.
    std::vector<QRgb> row(static_cast<std::size_t>(length));
    for (const engine::ShadedLine& line : engine::ShadedLinePlan(length, mirrored))
        row[static_cast<std::size_t>(line.position)] =
            platform::ToQRgb(engine::BlendColumnColour(start, end, line.column));
    return row;
}

// `row` must hold at least `width` colours, and the image needs 32-bit pixels and at least one
// line.
void FillColumns(QImage& image, const QRgb* row) {
    const int width = image.width();
    std::copy_n(row, width, reinterpret_cast<QRgb*>(image.scanLine(0)));
    // Taken after the `scanLine(0)` call above, which detaches shared pixel data; a pointer taken
    // earlier could refer to the old copy.
    const uchar* first = image.constScanLine(0);
    const auto bytes = static_cast<std::size_t>(width) * sizeof(QRgb);
    for (int y = 1; y < image.height(); ++y) std::copy_n(first, bytes, image.scanLine(y));
}

// Rounds down: with 5 columns in 2 pixels, pixel 1 gives 5 / 2 = 2. The product is formed in 64
// bits so that it can't overflow an int.
int ColumnAtPixel(int pixel, int pixels, int columns) {
    return static_cast<int>(static_cast<long long>(pixel) * columns / pixels);
}

bool PixelCoversColumn(int pixel, int pixels, int columns, int column) {
    // Column c spans [c, c + 1) units; pixel p spans [p, p + 1) * columns / pixels units.
    const long long left = static_cast<long long>(pixel) * columns;
    // Both spans are scaled by `pixels` to stay in integers, and edges that merely touch don't
    // count. With 5 columns in 2 pixels, pixel 1 spans 5 to 10, so it covers column 2 (4 to 6) but
    // not column 1 (2 to 4).
    const long long right = static_cast<long long>(pixel + 1) * columns;
    const long long columnLeft = static_cast<long long>(column) * pixels;
    const long long columnRight = static_cast<long long>(column + 1) * pixels;
    return columnLeft < right && columnRight > left;
}

}  // namespace bench
