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
    void press() { click({}); }
    // Whether Shift or Ctrl was held for the click being handled, by the mouse or the keyboard;
    // a press in code holds neither.
    bool clickedWithShift() const { return clickedWith_.shift; }
    bool clickedWithControl() const { return clickedWith_.control; }
    // The Esc key anywhere in the window presses a cancel button.
    void setCancel(bool cancel);

    Handler onClick;

private:
    struct Modifiers {
        bool shift = false;
        bool control = false;
    };

    QPushButton* button() const;
    void click(Modifiers held);

    std::string caption_;
    QObject* escape_ = nullptr;
    Modifiers clickedWith_;
};

}  // namespace platform
