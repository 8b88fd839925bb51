#pragma once

#include "platform/control.h"

class QScrollBar;

namespace platform {

// Scroll bar values are 16-bit: every range and value lies between these two.
inline constexpr int kScrollLowest = -32768;
inline constexpr int kScrollHighest = 32767;

enum class Orientation { Horizontal, Vertical };

// A scroll bar whose maximum may lie below its minimum: it still runs from the minimum at its
// left or top end to the maximum at its right or bottom end. Values are 16-bit. A new range
// moves the value into it and raises Change; dragging the thumb raises Scroll, and Change when
// it is let go at a new value.
class ScrollBar : public Control {
public:
    ScrollBar(Container& parent, Orientation orientation);

    void setMin(int min);
    void setMax(int max);
    void setValue(int value);
    int min() const { return min_; }
    int max() const { return max_; }
    int value() const { return value_; }
    void setSmallChange(int step);
    void setLargeChange(int step);
    // Moves the thumb that many arrow steps towards the bottom or right end (towards the top or
    // left for a negative count), as clicks on its arrows do: the value stops at the ends and
    // a move raises Change.
    void stepBy(int arrowSteps);

    Handler onChange;
    Handler onScroll;

private:
    QScrollBar* bar() const;
    void applyRange();
    void fromBar(int position);
    int direction() const { return max_ >= min_ ? 1 : -1; }

    int min_ = 0;
    int max_ = kScrollHighest;
    int value_ = 0;
    int valueAtPress_ = 0;
    bool syncing_ = false;
};

}  // namespace platform
