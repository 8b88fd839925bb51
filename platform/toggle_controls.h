#pragma once

#include <QCheckBox>
#include <QRadioButton>
#include <string>

#include "engine/colour.h"
#include "platform/control.h"

namespace platform {

class CheckBox : public Control {
public:
    explicit CheckBox(Container& parent);
    void setCaption(const std::string& caption);
    void setChecked(bool checked);
    bool checked() const;
    void setBackColor(engine::ColourValue colour);

    Handler onClick;
};

// Option buttons in the same container exclude each other.
class OptionButton : public Control {
public:
    explicit OptionButton(Container& parent);
    void setCaption(const std::string& caption);
    void setSelected(bool selected);
    bool selected() const;
    void setBackColor(engine::ColourValue colour);

    Handler onClick;
};

}  // namespace platform
