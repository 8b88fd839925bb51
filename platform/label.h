#pragma once

#include <string>

#include "engine/colour.h"
#include "platform/control.h"

class QLabel;

namespace platform {

using engine::ColourValue;

// A caption. Setting a different caption runs the change handler; the same caption runs nothing.
class Label : public Control {
public:
    explicit Label(Container& parent);

    void setCaption(const std::string& caption);
    const std::string& caption() const { return caption_; }
    void setBackColor(ColourValue colour);
    void setForeColor(ColourValue colour);
    void setCentred(bool centred);

    Handler onChange;

private:
    QLabel* label() const;
    void applyPalette();

    std::string caption_;
    ColourValue backColor_{0xC0C0C0};
    ColourValue foreColor_ = engine::kBlack;
};

}  // namespace platform
