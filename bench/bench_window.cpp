/*
 * Builds one real window on the stack, then lends it to the registered benchmarks through a
 * pointer set only while they run.
 */
#include "bench_window.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QWidget>

#include "event_driving.h"

namespace bench {

namespace {

window::hexcol_2* shown = nullptr;  // lives in RunBenchmarks, inside the application's lifetime

}  // namespace

void ChoosePlatform() {
    // An empty value counts as unset; Qt reads this when QApplication is constructed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
}

window::hexcol_2& TheWindow() { return *shown; }

QWindow* TheWindowHandle() { return shown->form.widget()->windowHandle(); }

int RunBenchmarks(int argc, char** argv, void (*prepare)(window::hexcol_2&)) {
    ChoosePlatform();
    QApplication application(argc, argv);
    platform::QtServices services;
    window::hexcol_2 form(services.services());
    form.show();
    WaitExposed(form.form.widget());
    // `shown` is still null here, so `prepare` must use its argument, not TheWindow().
    if (prepare) prepare(form);
    Settle();
    shown = &form;
    // QApplication has already removed Qt's own options from argc and argv.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    shown = nullptr;
    return 0;
}

}  // namespace bench
