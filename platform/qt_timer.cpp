#include "platform/qt_timer.h"

#include <QTimer>

namespace platform {

QtTimer::QtTimer() = default;

QtTimer::~QtTimer() = default;

void QtTimer::start(int milliseconds, std::function<void()> expired) {
    if (!timer_) {
        timer_ = std::make_unique<QTimer>();
        timer_->setSingleShot(true);
        // What runs may start the timer again, so it is taken out first.
        QObject::connect(timer_.get(), &QTimer::timeout, timer_.get(), [this] {
            const std::function<void()> run = std::move(expired_);
            expired_ = nullptr;
            if (run) run();
        });
    }
    expired_ = std::move(expired);
    timer_->start(milliseconds);
}

void QtTimer::stop() {
    if (timer_) timer_->stop();
    expired_ = nullptr;
}

}  // namespace platform
