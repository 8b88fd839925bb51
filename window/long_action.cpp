/*
 * Repeats a pass of work for as long as something asks for another, steered by flags that calls
 * from inside the pass or its event pumps set and the loop in run() reads. The flags are plain
 * bools without locking, so these calls must come nested on one thread.
 */
#include "window/long_action.h"

#include <utility>

namespace window {

// Only the outermost hold and release touch the pointer: with two nested actions the count goes 0,
// 1, 2, 1, 0.
void LongAction::Hourglass::hold() {
    if (actionsRunning_++ == 0) pointer_.setPointer(platform::Pointer::Hourglass);
}

void LongAction::Hourglass::release() {
    if (--actionsRunning_ == 0) pointer_.setPointer(platform::Pointer::Default);
}

LongAction::LongAction(Hourglass& hourglass, platform::EventPump& events,
                       const platform::Clock& clock, std::function<bool()> windowShown)
    : hourglass_(hourglass), events_(events), clock_(clock), windowShown_(std::move(windowShown)) {}

bool LongAction::run(const std::function<void()>& pass) {
    if (running_) {
        requested_ = true;
        return false;
    }
    // However the run ends, early included, it is over and lets go of the hourglass.
    struct Running {
        LongAction& action;
        explicit Running(LongAction& a) : action(a) {
            action.running_ = true;
            action.hourglass_.hold();
        }
        ~Running() {
            action.running_ = false;
            action.hourglass_.release();
        }
        Running(const Running&) = delete;
        Running& operator=(const Running&) = delete;
    } running{*this};
    stopped_ = false;
    pumpedThisRun_ = false;
    shownAtStart_ = windowShown_();
    do {
        // Cleared before the pass, so that whatever is asked during it is still set at the loop's
        // test.
        requested_ = false;
        startingOver_ = false;
        pass();
    } while ((startingOver_ || requested_) && !stopped_);
    return true;
}

void LongAction::stop() {
    if (running_) stopped_ = true;
}

bool LongAction::due() const {
    // The flag comes first because lastPump_ may date from an earlier run.
    return !pumpedThisRun_ || clock_.now() - lastPump_ >= kPumpInterval;
}

bool LongAction::pump() {
    events_.processPendingEvents();
    // Timed from the end of the pump: handlers that ran in it do not eat into the next interval.
    lastPump_ = clock_.now();
    pumpedThisRun_ = true;
    // A window already hidden at the start does not stop the run.
    if (shownAtStart_ && !windowShown_()) stopped_ = true;
    return !stopped_ && !startingOver_;
}

bool LongAction::takeRequests() { return std::exchange(requested_, false); }

}  // namespace window
