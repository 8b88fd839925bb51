#pragma once

#include <QApplication>
#include <QSpontaneKeyEvent>
#include <QWheelEvent>
#include <QWindow>

namespace platform_test {

inline constexpr int kNotch = 120;  // eighths of a degree: one step of a common wheel

// Turns the wheel with the pointer at a point of the window, as the platform delivers it: to the
// widget under the point, and on to the ones it lies in while none takes it (Qt passes on only
// a wheel event that came from the platform, as this one is marked). A positive angle is
// a turn away from the user (up) or a tilt to the left.
inline void TurnWheel(QWindow* window, QPoint at, QPoint angle,
                      Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWheelEvent event(at, window->mapToGlobal(at), QPoint(), angle, Qt::NoButton, modifiers,
                      Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&event);
    QApplication::instance()->notify(window, &event);  // sendEvent would make it not spontaneous
}

}  // namespace platform_test
