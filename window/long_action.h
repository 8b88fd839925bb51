#pragma once

#include "platform/services.h"

namespace window {

// Marks a long action running and shows the hourglass for its length. Long actions nest (a
// render can run inside the HTML run's event pumps), so the hourglass goes only when the last of
// them ends. However an action ends, early included, its flag is cleared.
class LongAction {
public:
    LongAction(platform::PointerService& pointer, int& actionsRunning, bool& running)
        : pointer_(pointer), actionsRunning_(actionsRunning), running_(running) {
        running_ = true;
        if (actionsRunning_++ == 0) pointer_.setPointer(platform::Pointer::Hourglass);
    }
    ~LongAction() {
        running_ = false;
        if (--actionsRunning_ == 0) pointer_.setPointer(platform::Pointer::Default);
    }
    LongAction(const LongAction&) = delete;
    LongAction& operator=(const LongAction&) = delete;

private:
    platform::PointerService& pointer_;
    int& actionsRunning_;
    bool& running_;
};

}  // namespace window
