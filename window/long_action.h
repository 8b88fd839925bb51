#pragma once

#include <chrono>
#include <functional>

#include "platform/services.h"

namespace window {

// Drives one of the window's long actions: passes of work that let pending events through at
// points of their choosing, where any other handler can run, the action's own click included.
// It keeps the rules of nesting:
// - One run at a time. A click on the action while it runs starts nothing and is remembered as a
//   request. At a pump the pass may take the requests made so far and judge them; requests that
//   no pass took by the time a pass ends run one more pass, with what is asked for then.
// - At a pump the pass may start over: it ends there, and the run begins a new one.
// - Stopping the run (Clear Text), or the window closed since the run began, ends it at its next
//   pump: that pump ends the pass, and no pass follows, whatever was asked for.
// - Events are let through by time: at the first pump of a run, then whenever kPumpInterval has
//   passed since the last one, so that the window answers throughout however long the run. A pass
//   asks due() as it goes and pumps when it says so; due() reads the clock, so a pass asks it
//   every few characters, not every one.
// - The hourglass shows from the start of the first long action to the end of the last, nested
//   ones included (a render can run inside the HTML run's pumps).
class LongAction {
public:
    // The hourglass that the long actions of one window share.
    class Hourglass {
    public:
        explicit Hourglass(platform::PointerService& pointer) : pointer_(pointer) {}
        Hourglass(const Hourglass&) = delete;
        Hourglass& operator=(const Hourglass&) = delete;

    private:
        friend class LongAction;
        void hold();
        void release();

        platform::PointerService& pointer_;
        int actionsRunning_ = 0;
    };

    // Far more often than a person notices, and a small part of the run's time.
    static constexpr std::chrono::milliseconds kPumpInterval{16};

    LongAction(Hourglass& hourglass, platform::EventPump& events, const platform::Clock& clock,
               std::function<bool()> windowShown);
    LongAction(const LongAction&) = delete;
    LongAction& operator=(const LongAction&) = delete;

    // Runs the pass, and again as the rules say; true. While a run is in progress it is a request
    // instead, and false.
    bool run(const std::function<void()>& pass);
    bool running() const { return running_; }
    // Ends the run in progress at its next pump; with none, does nothing.
    void stop();

    // True when the run has not let events through yet, or kPumpInterval has passed since it
    // last did.
    bool due() const;
    // The one place where a long action lets pending events through. False when the pass ends
    // here: the run was stopped or the window closed.
    bool pump();
    // Lets events through when due(); false when the pass ends here.
    bool pumpWhenDue() { return due() ? pump() : !stopped_ && !startingOver_; }
    // True when requests came since the pass began or last took them; they are then taken.
    bool takeRequests();
    // Ends the pass in progress; the run begins a new one unless it was stopped.
    void startOver() { startingOver_ = true; }

private:
    Hourglass& hourglass_;
    platform::EventPump& events_;
    const platform::Clock& clock_;
    std::function<bool()> windowShown_;
    std::chrono::steady_clock::time_point lastPump_;
    bool pumpedThisRun_ = false;
    bool running_ = false;
    bool requested_ = false;
    bool startingOver_ = false;
    bool stopped_ = false;
    bool shownAtStart_ = false;
};

}  // namespace window
