/*
 * Builds the controls of a window from a table of rows and hands them out by name. The constructor
 * goes through the rows in order: it makes each control inside its container, stores it, then
 * applies the row's look and description. A container is looked up among the controls made so far,
 * so its row has to come before the rows it holds. Afterwards take() gives out the controls
 * strictly in row order, and checkEveryRowTaken() confirms that none is left over. Faults in the
 * table or in the names end in a std::logic_error.
 */
#include "window/control_set.h"

#include "platform/combo_box.h"
#include "platform/command_button.h"
#include "platform/label.h"
#include "platform/picture_box.h"
#include "platform/scroll_bar.h"
#include "platform/text_box.h"
#include "platform/toggle_controls.h"

namespace window {

namespace {

// Names for the bare bool arguments in Make, where the opposite case is written with a negation.
constexpr bool kBorder = true;
constexpr bool kSorted = true;
constexpr bool kMultiLine = true;

// Several kinds share one class and differ only in a constructor argument: TextLine and TextArea
// both give a TextBox, so get<platform::TextBox>() accepts either.
std::unique_ptr<platform::Control> Make(ControlKind kind, platform::Container& container) {
    switch (kind) {
        case ControlKind::Picture:
            return std::make_unique<platform::PictureBox>(container, kBorder);
        case ControlKind::PlainPicture:
            return std::make_unique<platform::PictureBox>(container, !kBorder);
        case ControlKind::Label: return std::make_unique<platform::Label>(container);
        case ControlKind::Button: return std::make_unique<platform::CommandButton>(container);
        case ControlKind::TextLine:
            return std::make_unique<platform::TextBox>(container, !kMultiLine);
        case ControlKind::TextArea:
            return std::make_unique<platform::TextBox>(container, kMultiLine);
        case ControlKind::List: return std::make_unique<platform::ComboBox>(container, !kSorted);
        case ControlKind::SortedList:
            return std::make_unique<platform::ComboBox>(container, kSorted);
        case ControlKind::Option: return std::make_unique<platform::OptionButton>(container);
        case ControlKind::Check: return std::make_unique<platform::CheckBox>(container);
        case ControlKind::VerticalBar:
            return std::make_unique<platform::ScrollBar>(container,
                                                         platform::Orientation::Vertical);
        case ControlKind::HorizontalBar:
            return std::make_unique<platform::ScrollBar>(container,
                                                         platform::Orientation::Horizontal);
    }
    // Reached only by a value that matches no case. With no default label, a compiler can still
    // warn about an enumerator left out above.
    throw std::logic_error("a control row of no known kind");
}

// The caption of the kinds that have one: a text box's is its text.
void SetCaption(platform::Control& control, const std::string& caption) {
    // The class of the control decides, not the row's kind. A picture box, combo box or scroll bar
    // matches no branch and throws, even for an empty caption.
    if (auto* label = dynamic_cast<platform::Label*>(&control)) {
        label->setCaption(caption);
    } else if (auto* button = dynamic_cast<platform::CommandButton*>(&control)) {
        button->setCaption(caption);
    } else if (auto* text = dynamic_cast<platform::TextBox*>(&control)) {
        text->setText(caption);
    } else if (auto* option = dynamic_cast<platform::OptionButton*>(&control)) {
        option->setCaption(caption);
    } else if (auto* check = dynamic_cast<platform::CheckBox*>(&control)) {
        check->setCaption(caption);
    } else {
        throw std::logic_error("a caption for a control that shows none");
    }
}

// A null text leaves that property untouched.
void Describe(const Described& described, platform::Control& control) {
    if (described.tip) control.setToolTip(described.tip);
    if (described.accessibleName) control.setAccessibleName(described.accessibleName);
    if (described.description) control.setAccessibleDescription(described.description);
    // A helper leaves the tab order and is hidden from accessibility tools; whether it shows on
    // screen is still up to the row's visibility.
    if (described.reach == Reach::Helper) {
        control.setTabStop(false);
        control.setAccessibleHidden(true);
    }
}

void Apply(const ControlRow& row, platform::Control& control) {
    if (row.font) control.setFont(*row.font);
    control.setGeometry(row.bounds.left, row.bounds.top, row.bounds.width, row.bounds.height);
    if (row.caption) SetCaption(control, row.caption);
    control.setVisible(row.visibility == Visibility::Shown);
    Describe(row.described, control);
}

}  // namespace

ControlSet::ControlSet(platform::Container& form, std::span<const ControlRow> rows) {
    made_.reserve(rows.size());
    for (const ControlRow& row : rows) {
        // Compared as text, since comparing two pointers would depend on where the strings are
        // stored. Any other name must belong to an earlier row that makes a picture box, or get()
        // throws.
        platform::Container& container = row.container == std::string_view(kFormName)
                                             ? form
                                             : get<platform::PictureBox>(row.container);
        // Only the address of the row is kept, so the table must outlive this set.
        made_.push_back({&row, Make(row.kind, container)});
        Apply(row, *made_.back().control);
    }
}

// What a container holds goes before it, as the rows made it after.
ControlSet::~ControlSet() {
    while (!made_.empty()) made_.pop_back();
}

ControlSet::Named ControlSet::take(std::string_view name) {
    // taken_ is the index of the next row due. With rows A, B, a first take of B fails because row
    // 0 is A; the size test comes first so that a take too many never reads past the end.
    if (taken_ >= made_.size() || made_[taken_].row->name != name)
        throw std::logic_error("the control named " + std::string(name) +
                               " is taken out of the order of the rows");
    ++taken_;
    return named(name);
}

void ControlSet::checkEveryRowTaken() const {
    // take() never moves taken_ past the size, so a difference means rows remain, and
    // made_[taken_] is the first of them.
    if (taken_ != made_.size())
        throw std::logic_error("no name takes the control of the row of " +
                               std::string(made_[taken_].row->name));
}

const ControlSet::Made& ControlSet::made(std::string_view name) const {
    // While the constructor runs, this finds only the rows already made.
    for (const Made& made : made_)
        if (made.row->name == name) return made;
    throw std::logic_error("no row for a control named " + std::string(name));
}

}  // namespace window
