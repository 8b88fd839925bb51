#include "floor_widgets.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

#include "event_driving.h"

namespace bench {

namespace {

constexpr int kWindowWidth = 490;
constexpr int kWindowHeight = 392;

}  // namespace

ImageView::ImageView(QWidget* parent, QRect geometry) : QWidget(parent) {
    setGeometry(geometry);
    setAttribute(Qt::WA_OpaquePaintEvent);
    image = QImage(geometry.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
}

void ImageView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.drawImage(event->rect().topLeft(), image, event->rect());
}

void ImageView::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && onPress) onPress(event->position().toPoint());
}

void ImageView::mouseMoveEvent(QMouseEvent* event) {
    if ((event->buttons() & Qt::LeftButton) && onDrag) onDrag(event->position().toPoint());
}

FloorWindow::FloorWindow() { setFixedSize(kWindowWidth, kWindowHeight); }

void FloorWindow::showAndSettle() {
    show();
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

QRgb Swatch::colour() const { return palette().color(QPalette::Window).rgb(); }

void Swatch::mouseReleaseEvent(QMouseEvent* event) {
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

void FillColumns(QImage& image, const QRgb* row) {
    const int width = image.width();
    std::copy_n(row, width, reinterpret_cast<QRgb*>(image.scanLine(0)));
    const uchar* first = image.constScanLine(0);
    const auto bytes = static_cast<std::size_t>(width) * sizeof(QRgb);
    for (int y = 1; y < image.height(); ++y) std::copy_n(first, bytes, image.scanLine(y));
}

int ColumnAtPixel(int pixel, int pixels, int columns) {
    return static_cast<int>(static_cast<long long>(pixel) * columns / pixels);
}

bool PixelCoversColumn(int pixel, int pixels, int columns, int column) {
    // Column c spans [c, c + 1) units; pixel p spans [p, p + 1) * columns / pixels units.
    const long long left = static_cast<long long>(pixel) * columns;
    const long long right = static_cast<long long>(pixel + 1) * columns;
    const long long columnLeft = static_cast<long long>(column) * pixels;
    const long long columnRight = static_cast<long long>(column + 1) * pixels;
    return columnLeft < right && columnRight > left;
}

}  // namespace bench
