// The Qt application and, for the targets that drive it, the real main window, made once for a
// fuzzer's whole run on Qt's offscreen platform.
#pragma once

#include <QApplication>
#include <cstdlib>
#include <memory>
#include <string>

#include "tests/window/stand_in_services.h"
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

// The window is built with the same stand-in services as the window tests'; nobody answers a
// message box during fuzzing, so every one is cancelled.
inline window::hexcol_2& OffscreenWindow() {
    OffscreenApplication();
    static window_test::StandInServices services;
    services.messageBox.answer = platform::MessageBoxService::kCancel;
    static window::hexcol_2 window(services.services());
    return window;
}

}  // namespace fuzz
