#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace e2e {

// Sends the window manager's ping (_NET_WM_PING) to a window of the display and waits for its
// answer. Qt answers it from its event loop, so the answer comes once the program has finished
// what it was doing: true when it came within `timeout`.
bool AnswersPing(const std::string& display, std::uint32_t window,
                 std::chrono::milliseconds timeout);

}  // namespace e2e
