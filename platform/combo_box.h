#pragma once

#include <memory>
#include <string>

#include "engine/colour.h"
#include "platform/control.h"

class QComboBox;

namespace platform {

// An editable drop-down combo box. The click handler runs only when the user chooses an item
// from the list, never when code sets the text. ListIndex is -1 while no item is chosen.
class ComboBox : public Control {
public:
    ComboBox(Container& parent, bool sorted);
    ~ComboBox() override;

    // Adds an item in its sorted place (or at the end) and returns its index, also kept as
    // NewIndex.
    int addItem(const std::string& item);
    int newIndex() const { return newIndex_; }
    int listCount() const;
    std::string list(int index) const;
    void setItemData(int index, long data);
    long itemData(int index) const;
    int listIndex() const { return listIndex_; }
    // Chooses an item as the user would, running the click handler.
    void choose(int index);

    // Shows a text without selecting an item.
    void setText(const std::string& text);
    std::string text() const;

    void setBackColor(engine::ColourValue colour);

    void setAccessibleName(const std::string& name) override;
    void setAccessibleDescription(const std::string& description) override;

    Handler onClick;

private:
    QComboBox* combo() const;

    struct NameLabel;
    std::unique_ptr<NameLabel> nameLabel_;

    bool sorted_;
    int newIndex_ = -1;
    int listIndex_ = -1;
};

}  // namespace platform
