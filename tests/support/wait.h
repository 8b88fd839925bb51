#pragma once

#include <chrono>
#include <thread>

namespace support {

// Asks `condition` again and again until it holds or `timeout` has passed; returns its last
// answer. The program under test runs in another process, so what it does in answer to an
// input shows some time later; this bounds that wait without making the time part of a test.
template <typename Condition>
bool waitUntil(Condition condition, std::chrono::milliseconds timeout = std::chrono::seconds(10),
               std::chrono::milliseconds interval = std::chrono::milliseconds(50)) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (true) {
        if (condition()) return true;
        if (std::chrono::steady_clock::now() >= deadline) return condition();
        std::this_thread::sleep_for(interval);
    }
}

}  // namespace support
