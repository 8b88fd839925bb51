#pragma once

#include <functional>
#include <utility>

#include "platform/services.h"

namespace platform_test {

// A timer that runs out only when the test says so.
class ManualTimer : public platform::Timer {
public:
    void start(int milliseconds, std::function<void()> expired) override {
        startedFor = milliseconds;
        expired_ = std::move(expired);
    }
    void stop() override { expired_ = nullptr; }
    bool running() const { return expired_ != nullptr; }
    void runOut() {
        const std::function<void()> run = std::move(expired_);
        expired_ = nullptr;
        if (run) run();
    }
    int startedFor = 0;

private:
    std::function<void()> expired_;
};

}  // namespace platform_test
