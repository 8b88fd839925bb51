#pragma once

#include <benchmark/benchmark.h>

#include <QObject>
#include <QPoint>
#include <vector>

#include "idle.h"

class QWidget;

namespace bench {

// Counts the paint events of the widgets it watches, so that a figure waits for exactly the
// repaints its action causes and can check that they happened.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(std::vector<QWidget*> widgets);
    ~PaintWatch() override;

    // Forgets the paints so far; the next wait is for paints after this.
    void reset();
    // Lets events run until the application is idle, so that every repaint asked for has been
    // painted and flushed, and until every watched widget has painted since the last reset;
    // then resets. False when one has not painted: its repaint was never asked for.
    bool waitPainted();
    // How many waits ended without every paint.
    int misses() const { return misses_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool allPainted() const;

    std::vector<QWidget*> widgets_;
    std::vector<bool> painted_;
    int misses_ = 0;
};

// Clicks `button` once a turn, each click waited for until every widget of `repainted` has
// painted: the figure's own turns of `state`, or with `floor` a floor's (TimeFloor). Ends the
// figure with an error when a click was not repainted.
void TimeClicks(benchmark::State& state, QWidget* button, std::vector<QWidget*> repainted,
                bool floor = false);

// Mouse input through the platform window, routed to the widget under the pointer (or the one
// that holds the grab) as a user's is. Points are in the coordinates of `widget`.
void Press(QWidget* widget, QPoint at);
void MoveTo(QWidget* widget, QPoint at);
void Release(QWidget* widget, QPoint at);
// Press and release at the centre.
void Click(QWidget* widget);

}  // namespace bench
