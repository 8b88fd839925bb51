#pragma once

#include <functional>
#include <memory>

#include "platform/services.h"

class QWidget;

namespace platform {

class PickUnderWay;

// Takes the colour of one pixel anywhere on the screen. On X11 the program grabs the pointer,
// shows a cross until the next press and reads the pixel under it itself. Elsewhere, on Wayland
// above all, a program may not read the screen: the desktop's portal is asked to pick instead.
class ScreenPicker {
public:
    ScreenPicker();
    ~ScreenPicker();
    ScreenPicker(const ScreenPicker&) = delete;
    ScreenPicker& operator=(const ScreenPicker&) = delete;

    void start(QWidget* window, std::function<void(ScreenPick)> done);
    void stop();

private:
    PickUnderWay* pick_ = nullptr;  // the pick under way, or the last one, until the next starts
};

}  // namespace platform
