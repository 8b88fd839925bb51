#include "event_driving.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace bench {

namespace {

constexpr int kMostSettleRounds = 200;
constexpr int kMostPaintRounds = 1000;
constexpr int kExposeTimeoutMs = 5000;

QWindow* PlatformWindow(QWidget* widget) { return widget->window()->windowHandle(); }

QPoint InWindow(QWidget* widget, QPoint at) { return widget->mapTo(widget->window(), at); }

}  // namespace

void Settle() {
    QCoreApplication::sendPostedEvents();
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    for (int round = 0; round < kMostSettleRounds; ++round) {
        QCoreApplication::sendPostedEvents();
        if (!dispatcher->processEvents(QEventLoop::AllEvents)) break;
    }
}

bool WaitExposed(QWidget* window) {
    QElapsedTimer clock;
    clock.start();
    while (!(window->windowHandle() && window->windowHandle()->isExposed())) {
        if (clock.elapsed() > kExposeTimeoutMs) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

PaintWatch::PaintWatch(std::vector<QWidget*> widgets)
    : widgets_(std::move(widgets)), painted_(widgets_.size(), false) {
    for (QWidget* widget : widgets_) widget->installEventFilter(this);
}

PaintWatch::~PaintWatch() {
    for (QWidget* widget : widgets_) widget->removeEventFilter(this);
}

void PaintWatch::reset() { std::fill(painted_.begin(), painted_.end(), false); }

bool PaintWatch::allPainted() const {
    return std::all_of(painted_.begin(), painted_.end(), [](bool p) { return p; });
}

bool PaintWatch::waitPainted() {
    for (int round = 0; !allPainted(); ++round) {
        if (round == kMostPaintRounds) {
            ++misses_;
            reset();
            return false;
        }
        QCoreApplication::processEvents();
    }
    reset();
    return true;
}

bool PaintWatch::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Paint) {
        for (std::size_t i = 0; i < widgets_.size(); ++i)
            if (widgets_[i] == watched) painted_[i] = true;
    }
    return false;
}

void Press(QWidget* widget, QPoint at) {
    QTest::mousePress(PlatformWindow(widget), Qt::LeftButton, {}, InWindow(widget, at));
}

void MoveTo(QWidget* widget, QPoint at) {
    QTest::mouseMove(PlatformWindow(widget), InWindow(widget, at));
}

void Release(QWidget* widget, QPoint at) {
    QTest::mouseRelease(PlatformWindow(widget), Qt::LeftButton, {}, InWindow(widget, at));
}

void Click(QWidget* widget) {
    const QPoint centre = widget->rect().center();
    QTest::mouseClick(PlatformWindow(widget), Qt::LeftButton, {}, InWindow(widget, centre));
}

}  // namespace bench
