#pragma once

#include <string>

#include "engine/colour.h"
#include "platform/control.h"

namespace platform {

// A check box. A click changes its state, which the window reads when it needs it; no handler runs.
class CheckBox : public Control {
public:
    explicit CheckBox(Container& parent);
    void setCaption(const std::string& caption);
    void setChecked(bool checked);
    bool checked() const;
    void setBackColor(engine::ColourValue colour);
};

// Option buttons in the same container exclude each other. As with the check box, a click only
// changes which one is selected.
class OptionButton : public Control {
public:
    explicit OptionButton(Container& parent);
    void setCaption(const std::string& caption);
    void setSelected(bool selected);
    bool selected() const;
    void setBackColor(engine::ColourValue colour);
};

}  // namespace platform
