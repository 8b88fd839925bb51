#pragma once

#include "platform/services.h"

namespace window {

// Marks a long action running and shows the hourglass for its length. However it ends, early
// included, the flag is cleared and the default pointer comes back.
class LongAction {
public:
    LongAction(platform::PointerService& pointer, bool& running)
        : pointer_(pointer), running_(running) {
        running_ = true;
        pointer_.setPointer(platform::Pointer::Hourglass);
    }
    ~LongAction() {
        running_ = false;
        pointer_.setPointer(platform::Pointer::Default);
    }
    LongAction(const LongAction&) = delete;
    LongAction& operator=(const LongAction&) = delete;

private:
    platform::PointerService& pointer_;
    bool& running_;
};

}  // namespace window
