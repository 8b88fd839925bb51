// The program's window as app/main.cpp starts it, for the start-up and memory figures: it shows
// the window, waits until it is shown and idle and reports its memory. With "runs" it first
// makes a 1530 x 1530 shaded image, renders a 100,000-character text and makes its HTML, each
// by pressing its button, and reports the peak.
#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <cstring>
#include <string>

#include "app/huevane.xpm"
#include "idle.h"
#include "platform/qt_services.h"
#include "window/hexcol_2.h"

namespace {

// Words and line ends.
std::string LongText(std::size_t characters) {
    static const std::string kWords = "shade of colour blends from the start to the end\r\n";
    std::string text;
    while (text.size() < characters) text += kWords;
    text.resize(characters);
    text.back() = 'x';
    return text;
}

void RunTheThreeRuns(window::hexcol_2& w) {
    w.Picture10.setBackColor(engine::ColourValue(0x0000FF));
    w.Picture11.setBackColor(engine::ColourValue(0xFF0000));
    w.Command15.press();
    w.Command16.press();
    w.Text3.setText("1530");
    w.Text2.setText("1530");
    w.Command21.press();
    w.Command22.press();
    w.Text1.setText(LongText(100000));
    w.Command6.press();
    w.Command13.press();
}

}  // namespace

int main(int argc, char* argv[]) {
    const bool runs = argc > 1 && std::strcmp(argv[1], "runs") == 0;
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Huevane"));
    QApplication::setDesktopFileName(QStringLiteral("huevane"));
    QApplication::setWindowIcon(QIcon(QPixmap(huevane_xpm)));
    platform::QtServices services;
    window::hexcol_2 window(services.services());
    window.show();
    if (!bench::WaitExposed(window.form.widget())) return 1;
    bench::Settle();
    if (runs) {
        RunTheThreeRuns(window);
        bench::Settle();
    }
    bench::Report(window.form.widget());
    return 0;
}
