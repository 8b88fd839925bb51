// The Qt application and, for the targets that drive it, the real main window, made once for a
// fuzzer's whole run on Qt's offscreen platform.
#pragma once

#include <QApplication>
#include <cstdlib>
#include <memory>
#include <string>

#include "platform/qt_services.h"
#include "window/hexcol_2.h"

namespace fuzz {

inline void Require(bool holds) {
    if (!holds) std::abort();
}

inline QApplication& OffscreenApplication() {
    static int argc = 1;
    static char name[] = "huevane-fuzz";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication application(argc, argv);
    return application;
}

// Nobody answers a message box during fuzzing: every one is cancelled.
class CancellingMessageBox : public platform::MessageBoxService {
public:
    int show(const std::string&, int, const std::string&) override { return kCancel; }
};

inline window::hexcol_2& OffscreenWindow() {
    OffscreenApplication();
    static platform::QtServices qt;
    static CancellingMessageBox messageBox;
    static window::hexcol_2 window({messageBox, qt.screen, qt.pointer, qt.events, qt.clipboard});
    return window;
}

}  // namespace fuzz
