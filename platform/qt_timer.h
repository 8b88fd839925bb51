#pragma once

#include <functional>
#include <memory>

#include "platform/services.h"

class QTimer;

namespace platform {

// The event loop's own single-shot timer.
class QtTimer : public Timer {
public:
    QtTimer();
    ~QtTimer() override;
    void start(int milliseconds, std::function<void()> expired) override;
    void stop() override;

private:
    std::unique_ptr<QTimer> timer_;  // made at the first start, once the application runs
    std::function<void()> expired_;
};

}  // namespace platform
