/*
 * Drives the Qt event loop until a window is exposed or the application idle, and prints a
 * window's memory use and widget counts. Both waits are bounded, one by a number of rounds and the
 * other by a timer.
 */
#include "idle.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

namespace bench {

namespace {

constexpr int kMostSettleRounds = 200;
constexpr int kExposeTimeoutMs = 5000;

long StatusKilobytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        // The colon keeps a field from matching a longer name that starts the same way.
        if (line.rfind(field + ":", 0) != 0) continue;
        std::istringstream value(line.substr(field.size() + 1));
        long kilobytes = 0;
        value >> kilobytes;
        return kilobytes;
    }
    // Reached when the file can't be read or lacks the field.
    return 0;
}

}  // namespace

void Settle() {
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    for (int round = 0; round < kMostSettleRounds; ++round) {
        QCoreApplication::sendPostedEvents();
        // False means that no event was handled, so the queue is idle.
        if (!dispatcher->processEvents(QEventLoop::AllEvents)) break;
    }
}

bool WaitExposed(QWidget* window) {
    const auto exposed = [window] {
        // The window handle is null until the native window exists.
        return window->windowHandle() && window->windowHandle()->isExposed();
    };
    QTimer timeout;  // its end also wakes the wait below
    timeout.setSingleShot(true);
    timeout.start(kExposeTimeoutMs);
    while (!exposed() && timeout.isActive())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    return exposed();
}

void Report(QWidget* window) {
    std::map<std::string, int> counts;
    // Counted apart, since `findChildren` leaves out the window itself. A class without Q_OBJECT
    // counts under its nearest base that has it.
    ++counts[window->metaObject()->className()];
    for (const QWidget* child : window->findChildren<QWidget*>())
        ++counts[child->metaObject()->className()];
    std::string census;
    for (const auto& [name, count] : counts)
        census += (census.empty() ? "" : ",") + name + ":" + std::to_string(count);
    std::printf("ready rss_kb=%ld hwm_kb=%ld widgets=%s\n", StatusKilobytes("VmRSS"),
                StatusKilobytes("VmHWM"), census.c_str());
    // Piped output is fully buffered, so a reader would otherwise not get the line yet.
    std::fflush(stdout);
}

}  // namespace bench
