#pragma once

// The services the real main window is built with in tests and fuzzers: the parts a person would
// answer or see are replaced, the rest are the platform's own. A service that the window comes to
// need is added here, once for every test and fuzzer.

#include <chrono>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/qt_services.h"
#include "tests/platform/manual_timer.h"

namespace window_test {

// A message box that answers by itself and remembers what it was asked.
class AnsweringMessageBox : public platform::MessageBoxService {
public:
    int show(const std::string& text, int type, const std::string& title) override {
        shown.push_back({text, type, title});
        return answer;
    }
    struct Shown {
        std::string text;
        int type;
        std::string title;
    };
    std::vector<Shown> shown;
    int answer = kOk;
};

// A screen of a fixed size whose font list is in an order that is not alphabetical.
class FixedScreen : public platform::ScreenService {
public:
    int width() const override { return 1280; }
    int height() const override { return 1024; }
    std::vector<std::string> fontNames() const override { return fonts; }
    std::vector<std::string> fonts{"Liberation Serif", "DejaVu Sans", "Liberation Sans",
                                   "Liberation Mono", "DejaVu Sans Mono"};
    // A pick from the screen waits here until the test answers it, as a user would.
    void pickFromScreen(const platform::Control&,
                        std::function<void(platform::ScreenPick)> done) override {
        ++picksAsked;
        pendingPick = std::move(done);
    }
    void stopPickingFromScreen() override { pendingPick = nullptr; }
    void answerPick(platform::ScreenPick pick) {
        if (auto done = std::exchange(pendingPick, nullptr)) done(pick);
    }
    std::function<void(platform::ScreenPick)> pendingPick;
    int picksAsked = 0;
};

// Counts how the pointer was set and how often pending events were let run.
class RecordingPointer : public platform::PointerService {
public:
    void setPointer(platform::Pointer pointer) override { history.push_back(pointer); }
    std::vector<platform::Pointer> history;
};

class CountingEventPump : public platform::EventPump {
public:
    void processPendingEvents() override {
        ++count;
        if (duringPump) duringPump();
        real.processPendingEvents();
    }
    int count = 0;
    std::function<void()> duringPump;
    platform::QtEventPump real;
};

// A clock that moves on by one millisecond each time it is read, so that a long action lets events
// through at the same points on every machine.
class SteppingClock : public platform::Clock {
public:
    std::chrono::steady_clock::time_point now() const override { return time += step; }
    std::chrono::steady_clock::duration step = std::chrono::milliseconds(1);
    mutable std::chrono::steady_clock::time_point time;
};

using platform_test::ManualTimer;

// The clipboard is the platform's own (in-process on offscreen); the notes are the platform's own
// on a timer that the caller runs out.
struct StandInServices {
    platform::Services services() {
        return {messageBox, screen, pointer, events, qtServices.clipboard, clock, notes};
    }

    platform::QtServices qtServices;
    AnsweringMessageBox messageBox;
    FixedScreen screen;
    RecordingPointer pointer;
    CountingEventPump events;
    SteppingClock clock;
    ManualTimer noteTimer;
    platform::QtNotes notes{noteTimer};
};

}  // namespace window_test
