#include "bench_window.h"

#include <benchmark/benchmark.h>

#include <QApplication>

namespace bench {

namespace {

window::hexcol_2* shown = nullptr;  // lives in RunBenchmarks, inside the application's lifetime

}  // namespace

window::hexcol_2& TheWindow() { return *shown; }

int RunBenchmarks(int argc, char** argv, void (*prepare)(window::hexcol_2&)) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    platform::QtServices services;
    window::hexcol_2 form(services.services());
    form.show();
    QApplication::processEvents();
    if (prepare) prepare(form);
    shown = &form;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    shown = nullptr;
    return 0;
}

}  // namespace bench
