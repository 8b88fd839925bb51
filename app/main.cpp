#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/command_line.h"
#include "app/display_check.h"
#include "app/huevane.xpm"
#include "app/window_icon.h"
#include "platform/qt_services.h"
#include "window/hexcol_2.h"

namespace {

int Answer(const std::string& text) {
    std::fputs(text.c_str(), stdout);
    return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char* argv[]) {
    const app::CommandLine line = app::ReadCommandLine(argc, argv);
    if (line.answer == app::CommandLine::Answer::Help) return Answer(app::HelpText());
    if (line.answer == app::CommandLine::Answer::Version) return Answer(app::VersionText());
    if (const std::string missing = app::MissingDisplayMessage(line); !missing.empty()) {
        std::fprintf(stderr, "%s\n", missing.c_str());
        return EXIT_FAILURE;
    }
    auto startGuard = std::make_unique<app::PlatformStartGuard>();
    QApplication application(argc, argv);
    startGuard.reset();
    QApplication::setApplicationName(QStringLiteral("Huevane"));
    QApplication::setDesktopFileName(QStringLiteral("huevane"));
    // The built-in 32 px drawing until the window is up.
    QApplication::setWindowIcon(QIcon(QPixmap(huevane_xpm)));

    platform::QtServices services;
    window::hexcol_2 window(services.services());
    window.show();
    // The installed icons have the drawing at every size, for task bars and switchers; the
    // built-in one stands in when the program runs from its build directory. They are looked up
    // once the window is on the screen: the lookup reads folders, which would hold it back.
    QTimer::singleShot(
        0, [] { QApplication::setWindowIcon(app::InstalledIcon(QApplication::windowIcon())); });
    return QApplication::exec();
}
