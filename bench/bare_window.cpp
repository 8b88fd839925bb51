// The floor of the start-up and memory figures: a bare Qt Widgets program showing one 490 x 392
// window with as many child widgets of each kind as the program's window, at about the same
// places and with the same captions, and nothing behind them: no pictures drawn, no lists
// filled, no handlers. It reports like the real window's program once shown and idle.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <string_view>

#include "probe_report.h"

namespace {

template <typename Widget>
Widget* Place(Widget* widget, int x, int y, int w, int h, bool shown = true) {
    widget->setGeometry(x, y, w, h);
    widget->setVisible(shown);
    return widget;
}

// A drawing area in a one-pixel frame, as a picture box is built: two plain widgets.
QWidget* Picture(QWidget* parent, int x, int y, int w, int h, bool shown = true) {
    QWidget* frame = Place(new QWidget(parent), x, y, w, h, shown);
    Place(new QWidget(frame), 1, 1, w - 2, h - 2);
    return frame->findChild<QWidget*>();
}

// The window's two text sizes in its one face, bold or not.
QFont Font(bool bold, int pixels) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

template <typename Widget>
Widget* WithFont(Widget* widget, const QFont& font) {
    widget->setFont(font);
    return widget;
}

QPushButton* Button(QWidget* parent, const char* caption, int x, int y, int w, int h,
                    bool shown = true, bool bold = true) {
    const QFont font = Font(bold, 11);
    return WithFont(Place(new QPushButton(caption, parent), x, y, w, h, shown), font);
}

void BuildChildren(QWidget* window) {
    QWidget* palette = Picture(window, 16, 16, 211, 81);
    QWidget* backdrop = Picture(palette, 0, 0, 209, 81, false);
    Picture(backdrop, 16, 0, 73, 49);
    Place(new QScrollBar(Qt::Vertical, window), 16, 16, 17, 65, false);
    Place(new QScrollBar(Qt::Horizontal, window), 32, 80, 196, 17, false);
    Picture(window, 16, 80, 17, 17, false);
    Picture(window, 16, 104, 209, 17);
    Picture(window, 16, 128, 97, 20);
    Place(new QLabel(window), 128, 136, 97, 15);
    Button(window, "Paste Image", 16, 152, 97, 20);
    Button(window, "Hex to Clipboard", 128, 152, 97, 20);
    Button(window, "Color Bar", 16, 176, 97, 20, false);
    Button(window, "7x7 to Clipboard", 128, 176, 97, 20);
    Button(window, "Set Text Image Background Color", 16, 208, 209, 20);
    Picture(window, 16, 232, 209, 17);
    Picture(window, 16, 256, 25, 20);
    Place(new QPushButton(QStringLiteral("<<"), window), 48, 256, 25, 20);
    Button(window, "Reverse", 80, 256, 81, 20);
    Place(new QPushButton(QStringLiteral(">>"), window), 168, 256, 25, 20);
    Picture(window, 200, 256, 25, 20);
    Button(window, "Bold", 16, 288, 97, 20, true, false);
    auto* faces = WithFont(Place(new QComboBox(window), 128, 288, 113, 20), Font(true, 11));
    faces->setEditable(true);
    Button(window, "Italic", 16, 312, 97, 20);
    auto* sizes = WithFont(Place(new QComboBox(window), 128, 312, 113, 20), Font(true, 11));
    sizes->setEditable(true);
    // Each list box is named for screen readers by a hidden label whose buddy it is.
    for (QComboBox* box : {faces, sizes}) {
        auto* name = new QLabel(window);
        name->hide();
        name->setBuddy(box);
    }
    Button(window, "HTML Text Image Code to Clipboard", 16, 336, 209, 20);
    Button(window, "Shaded Image to Clipboard", 16, 360, 209, 20);
    QWidget* frame = Picture(window, 248, 16, 209, 185);
    Picture(frame, 8, 0, 193, 185);
    Place(new QScrollBar(Qt::Vertical, window), 456, 16, 17, 185, false);
    Button(window, "Text Image to Clipboard", 248, 208, 209, 20);
    WithFont(Place(new QPlainTextEdit(QStringLiteral("Text1"), window), 248, 232, 225, 97),
             Font(true, 13));
    Button(window, "Paste Text", 248, 336, 97, 20);
    Button(window, "Clear Text", 360, 336, 97, 20);
    Button(window, "Refresh Text Image", 248, 360, 209, 20);

    QWidget* panel = Picture(window, 8, 280, 233, 113, false);
    WithFont(Place(new QLineEdit(panel), 8, 8, 57, 19), Font(false, 11));
    WithFont(Place(new QRadioButton(QStringLiteral("Horizontal"), panel), 72, 11, 73, 13),
             Font(false, 11));
    WithFont(Place(new QCheckBox(QStringLiteral("Mirror"), panel), 160, 24, 57, 13),
             Font(false, 11));
    WithFont(Place(new QLineEdit(panel), 8, 32, 57, 19), Font(false, 11));
    WithFont(Place(new QRadioButton(QStringLiteral("Vertical"), panel), 72, 35, 81, 13),
             Font(false, 11));
    Button(panel, "Shaded Image to Clipboard", 8, 56, 209, 20, true, false);
    Button(panel, "Cancel", 8, 80, 209, 20, true, false);
    Picture(panel, 184, 8, 41, 9, false);

    // Beyond the right edge, as the program keeps its controls that nobody sees.
    Button(window, "Command2", 520, 0, 97, 20, false);
    Button(window, "Blend", 520, 24, 97, 20, false);
    Button(window, "Clear", 520, 48, 97, 20);
    Picture(window, 520, 72, 9, 9);
    Picture(window, 520, 88, 1, 1, false);
    Place(new QLabel(QStringLiteral("Label1"), window), 520, 100, 97, 15);
    for (int y : {120, 140, 160}) Place(new QLabel(window), 520, y, 97, 15, false);
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    window.setFixedSize(490, 392);
    window.setWindowTitle(QStringLiteral("Huevane..."));
    BuildChildren(&window);
    window.show();
    if (!bench::WaitShownAndIdle(&window)) return 1;
    bench::Report(&window);
    // Kept running, for figures that read its memory from outside.
    if (argc > 1 && std::string_view(argv[1]) == "stay") return QApplication::exec();
    return 0;
}
