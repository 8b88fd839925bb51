/*
 * Maps a range that may run backwards onto a Qt bar that counts up from zero. Moves of the bar
 * arrive through fromBar(), calls from the program through setValue(); both store value_ before
 * firing, so handlers read the new value.
 */
#include "platform/scroll_bar.h"

#include <QScrollBar>
#include <algorithm>
#include <cstdlib>

namespace platform {

namespace {

int Clamp16(int v) { return std::clamp(v, kScrollLowest, kScrollHighest); }

}  // namespace

ScrollBar::ScrollBar(Container& parent, Orientation orientation)
    : Control(new QScrollBar(orientation == Orientation::Horizontal ? Qt::Horizontal : Qt::Vertical,
                             parent.clientWidget())) {
    applyRange();
    QObject::connect(bar(), &QScrollBar::valueChanged, bar(), [this](int position) {
        if (!syncing_) fromBar(position);
    });
    QObject::connect(bar(), &QScrollBar::sliderPressed, bar(), [this] { valueAtPress_ = value_; });
    // Change waits for the release, and a thumb brought back to where it was pressed raises none.
    QObject::connect(bar(), &QScrollBar::sliderReleased, bar(), [this] {
        if (value_ != valueAtPress_) Fire(onChange);
    });
    bar()->show();
}

QScrollBar* ScrollBar::bar() const { return static_cast<QScrollBar*>(widget()); }

// The Qt bar always runs 0..span; position p stands for min + direction * p.
void ScrollBar::applyRange() {
    // Qt may emit valueChanged while range and position are half updated; without the flag
    // fromBar() would overwrite value_.
    syncing_ = true;
    bar()->setRange(0, std::abs(max_ - min_));
    // With min 10, max 0 and value 7 the position is 3, and fromBar() turns 3 back into 7.
    bar()->setValue((value_ - min_) * direction());
    syncing_ = false;
}

void ScrollBar::fromBar(int position) {
    const int value = min_ + direction() * position;
    if (value == value_) return;
    value_ = value;
    Fire(bar()->isSliderDown() ? onScroll : onChange);
}

void ScrollBar::setMin(int min) {
    min_ = Clamp16(min);
    // Clamps the old value into the new range and updates the bar.
    setValue(value_);
}

void ScrollBar::setMax(int max) {
    max_ = Clamp16(max);
    setValue(value_);
}

void ScrollBar::setValue(int value) {
    const int lo = std::min(min_, max_), hi = std::max(min_, max_);
    const int clamped = std::clamp(value, lo, hi);
    const bool changed = clamped != value_;
    value_ = clamped;
    applyRange();
    if (changed) Fire(onChange);
}

void ScrollBar::setSmallChange(int step) { bar()->setSingleStep(step); }

void ScrollBar::setLargeChange(int step) { bar()->setPageStep(step); }

void ScrollBar::stepBy(int arrowSteps) {
    // The product can exceed int, so it is clamped in long long before narrowing.
    const long long moved = static_cast<long long>(arrowSteps) * bar()->singleStep() * direction();
    setValue(
        static_cast<int>(std::clamp<long long>(value_ + moved, kScrollLowest, kScrollHighest)));
}

}  // namespace platform
