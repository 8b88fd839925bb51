/*
 * Sends mouse input to widgets and waits for the repaints it causes. TimeClicks puts a PaintWatch
 * over the widgets, and each turn clicks and then waits. The event filter marks a widget when its
 * paint event arrives, and the wait ends by clearing the marks for the next turn.
 */
#include "event_driving.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <algorithm>

#include "figures.h"

namespace bench {

namespace {

// Bounds the wait, so that a repaint nobody asked for ends as a miss instead of looping forever.
constexpr int kMostPaintRounds = 1000;

QWindow* PlatformWindow(QWidget* widget) { return widget->window()->windowHandle(); }

QPoint InWindow(QWidget* widget, QPoint at) { return widget->mapTo(widget->window(), at); }

}  // namespace

// painted_ takes its size from widgets_, since the parameter is already moved from; widgets_ must
// stay declared first.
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
    // Idle first: a handler may paint part-way through and ask for its last repaint after that.
    Settle();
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

// Marks before the widget handles the paint, and returns false so that it still does. The loop
// runs past a match because a widget listed twice needs both marks.
bool PaintWatch::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Paint) {
        for (std::size_t i = 0; i < widgets_.size(); ++i)
            if (widgets_[i] == watched) painted_[i] = true;
    }
    return false;
}

void TimeClicks(benchmark::State& state, QWidget* button, std::vector<QWidget*> repainted,
                bool floor) {
    PaintWatch watch(std::move(repainted));
    const auto click = [&] {
        Click(button);
        watch.waitPainted();
    };
    if (floor) {
        TimeFloor(state, click);
    } else {
        for (auto _ : state) click();
    }
    if (watch.misses() > 0) state.SkipWithError("a click was not repainted");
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
