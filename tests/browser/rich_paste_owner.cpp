// The real window on the X server of DISPLAY, made to export a shaded text with the HTML
// button (clicked with Shift when the first argument is "web"), and left running as the owner
// of the clipboard until its standard input closes. It prints the exported text on one line.
#include <unistd.h>

#include <QApplication>
#include <QSocketNotifier>
#include <QTest>
#include <iostream>
#include <string>

#include "platform/qt_services.h"
#include "window/hexcol_2.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    if (argc != 3) {
        std::cerr << "usage: rich_paste_owner font|web TEXT\n";
        return 2;
    }
    const bool web = std::string(argv[1]) == "web";
    platform::QtServices services;
    window::hexcol_2 window(services.services());
    window.show();
    if (!QTest::qWaitForWindowExposed(window.form.widget())) return 1;
    window.Picture10.setBackColor(engine::kBlack);
    window.Picture11.setBackColor(engine::MakeColour(255, 0, 0));
    window.Command15.press();
    window.Combo1.setText("Liberation Serif");
    window.Combo2.setText("5. X-Large");
    window.Text1.setText(argv[2]);
    QTest::mouseClick(window.Command13.widget(), Qt::LeftButton,
                      web ? Qt::ShiftModifier : Qt::NoModifier);
    std::cout << services.clipboard.text() << std::endl;

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &application, [&] {
        char byte;
        if (read(STDIN_FILENO, &byte, 1) <= 0) QApplication::quit();
    });
    return QApplication::exec();
}
