/*
 * Pumps the Qt event loop by hand, until a pass finds nothing to do or until a window is exposed,
 * with a limit on either wait.
 */
#include "idle.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace bench {

namespace {

constexpr int kMostSettleRounds = 200;
constexpr int kExposeTimeoutMs = 5000;

}  // namespace

void Settle() {
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    for (int round = 0; round < kMostSettleRounds; ++round) {
        QCoreApplication::sendPostedEvents();
        if (!dispatcher->processEvents(QEventLoop::AllEvents)) break;
    }
}

bool WaitExposed(QWidget* window) {
    const auto exposed = [window] {
        return window->windowHandle() && window->windowHandle()->isExposed();
    };
    QTimer timeout;  // its end also wakes the wait below
    timeout.setSingleShot(true);
    timeout.start(kExposeTimeoutMs);
    // The native window may come into being only while events run, so exposure is asked again
    // after each batch.
    while (!exposed() && timeout.isActive())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    return exposed();
}

}  // namespace bench
