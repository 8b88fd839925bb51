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
    void press() { Fire(onClick); }
    // The Esc key anywhere in the window presses a cancel button.
    void setCancel(bool cancel);

    Handler onClick;

private:
    QPushButton* button() const;

    std::string caption_;
    QObject* escape_ = nullptr;
};

}  // namespace platform
