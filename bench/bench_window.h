#pragma once

#include "platform/qt_services.h"
#include "window/hexcol_2.h"

namespace bench {

// The real window, shown on the offscreen platform. No events are processed while a benchmark
// runs, so the repaints that handlers ask for are left out of the figures.
window::hexcol_2& TheWindow();

// Runs the program's benchmarks with the application and the window alive; `prepare` readies
// the window first.
int RunBenchmarks(int argc, char** argv, void (*prepare)(window::hexcol_2&) = nullptr);

}  // namespace bench
