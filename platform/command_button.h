#pragma once

#include <string>

#include "platform/control.h"

class QObject;
class QPushButton;

namespace platform {

// A command button. press() is what setting its Value to true does: the click handler runs at
// once, nested in the caller, whether the button is visible, hidden or outside the window.
class CommandButton : public Control {
public:
    explicit CommandButton(Container& parent);

    void setCaption(const std::string& caption);
    const std::string& caption() const { return caption_; }
    void press() { click(false); }
    // Whether Shift was held for the click being handled, by the mouse or the keyboard; a
    // press in code never is.
    bool clickedWithShift() const { return clickedWithShift_; }
    // The Esc key anywhere in the window presses a cancel button.
    void setCancel(bool cancel);

    Handler onClick;

private:
    QPushButton* button() const;
    void click(bool withShift);

    std::string caption_;
    QObject* escape_ = nullptr;
    bool clickedWithShift_ = false;
};

}  // namespace platform
