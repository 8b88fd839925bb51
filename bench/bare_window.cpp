// The floor of the start-up and memory figures: a bare Qt Widgets program showing the window's
// size and caption with one plain Qt widget for each row of the window's control table, of the
// row's kind, in its container, at its place, with its caption, font and visibility, and
// nothing behind them: no pictures drawn, no lists filled, no handlers. It reports like the real
// window's program once shown and idle.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <cmath>
#include <map>
#include <string_view>

#include "idle.h"
#include "window/control_rows.h"

namespace {

using window::ControlKind;

// A picture box is built as two plain widgets: its frame, and the drawing area inside the border
// that holds what the picture box contains.
QWidget* Picture(const window::ControlRow& row, QWidget* parent, int border,
                 std::map<std::string_view, QWidget*>& containers) {
    auto* frame = new QWidget(parent);
    auto* area = new QWidget(frame);
    area->setGeometry(border, border, row.bounds.width - 2 * border,
                      row.bounds.height - 2 * border);
    containers[row.name] = area;
    return frame;
}

// An editable list, named for screen readers by a hidden label whose buddy it is.
QWidget* List(QWidget* parent) {
    auto* list = new QComboBox(parent);
    list->setEditable(true);
    auto* name = new QLabel(parent);
    name->hide();
    name->setBuddy(list);
    return list;
}

QWidget* Make(const window::ControlRow& row, std::map<std::string_view, QWidget*>& containers) {
    QWidget* parent = containers.at(row.container);
    const QString caption = QString::fromUtf8(row.caption ? row.caption : "");
    switch (row.kind) {
        case ControlKind::Picture: return Picture(row, parent, 1, containers);
        case ControlKind::PlainPicture: return Picture(row, parent, 0, containers);
        case ControlKind::Label: return new QLabel(caption, parent);
        case ControlKind::Button: return new QPushButton(caption, parent);
        case ControlKind::TextLine: return new QLineEdit(caption, parent);
        case ControlKind::TextArea: return new QPlainTextEdit(caption, parent);
        case ControlKind::List:
        case ControlKind::SortedList: return List(parent);
        case ControlKind::Option: return new QRadioButton(caption, parent);
        case ControlKind::Check: return new QCheckBox(caption, parent);
        case ControlKind::VerticalBar: return new QScrollBar(Qt::Vertical, parent);
        case ControlKind::HorizontalBar: return new QScrollBar(Qt::Horizontal, parent);
    }
    return new QWidget(parent);
}

// The window's face at the row's size in whole pixels at 96 dots per inch, as the window sets it.
QFont Font(const platform::FontSpec& rowFont) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(static_cast<int>(std::lround(rowFont.points * 96.0 / 72.0)));
    font.setBold(rowFont.bold);
    return font;
}

void BuildChildren(QWidget* window) {
    std::map<std::string_view, QWidget*> containers{{window::kFormName, window}};
    for (const window::ControlRow& row : window::kControlRows) {
        QWidget* widget = Make(row, containers);
        widget->setGeometry(row.bounds.left, row.bounds.top, row.bounds.width, row.bounds.height);
        if (row.font) widget->setFont(Font(*row.font));
        widget->setVisible(row.visibility == window::Visibility::Shown);
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    window.setFixedSize(window::kClientWidth, window::kClientHeight);
    window.setWindowTitle(QString::fromUtf8(window::kWindowCaption));
    BuildChildren(&window);
    // After its runs the program shows the note of its last export: one label more.
    const bool runs = argc > 1 && std::string_view(argv[1]) == "runs";
    if (runs) new QLabel(QStringLiteral("Copied"), &window);
    window.show();
    if (!bench::WaitExposed(&window)) return 1;
    bench::Settle();
    bench::Report(&window);
    // Kept running, for figures that read its memory from outside.
    if (argc > 1 && std::string_view(argv[1]) == "stay") return QApplication::exec();
    return 0;
}
