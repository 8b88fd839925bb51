#pragma once

#include <QWindow>

#include "platform/qt_services.h"
#include "window/hexcol_2.h"

namespace bench {

// Qt's offscreen platform unless the environment already names one, so that the figures can
// also be taken on a real display.
void ChoosePlatform();

// The real window, shown and painted once.
window::hexcol_2& TheWindow();
// The platform window that mouse events go to, as a user's would.
QWindow* TheWindowHandle();

// Runs the program's benchmarks with the application and the window alive; `prepare` readies
// the window first.
int RunBenchmarks(int argc, char** argv, void (*prepare)(window::hexcol_2&) = nullptr);

}  // namespace bench
