#pragma once

#include <QObject>
#include <QPoint>
#include <vector>

class QWidget;

namespace bench {

// Lets pending events run until none are left: the application idle. Bounded, since a platform
// may keep a trickle of events coming.
void Settle();

// Lets events run until the top-level widget is exposed; false when it is not within seconds.
bool WaitExposed(QWidget* window);

// Counts the paint events of the widgets it watches, so that a figure waits for exactly the
// repaints its action causes and can check that they happened.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(std::vector<QWidget*> widgets);
    ~PaintWatch() override;

    // Forgets the paints so far; the next wait is for paints after this.
    void reset();
    // Lets events run until every watched widget has painted since the last reset, then resets.
    // False when one has not painted after many rounds: its repaint was never asked for.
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

// Mouse input through the platform window, routed to the widget under the pointer (or the one
// that holds the grab) as a user's is. Points are in the coordinates of `widget`.
void Press(QWidget* widget, QPoint at);
void MoveTo(QWidget* widget, QPoint at);
void Release(QWidget* widget, QPoint at);
// Press and release at the centre.
void Click(QWidget* widget);

}  // namespace bench
