#include "platform/toggle_controls.h"

#include <QCheckBox>
#include <QRadioButton>

#include "platform/own_colours.h"

namespace platform {

namespace {

// A button fills its background in the button colour, which is the desktop's; the caption is
// written in the window text colour, so the background goes in that pair.
void SetBackground(QWidget* widget, engine::ColourValue colour) {
    widget->setBackgroundRole(QPalette::Window);
    SetOwnBackground(*widget, QPalette::Window, QPalette::WindowText, colour);
    widget->setAutoFillBackground(true);
}

}  // namespace

CheckBox::CheckBox(Container& parent) : Control(new QCheckBox(parent.clientWidget())) {
    widget()->show();
}

void CheckBox::setCaption(const std::string& caption) {
    static_cast<QCheckBox*>(widget())->setText(QString::fromStdString(caption));
}

void CheckBox::setChecked(bool checked) { static_cast<QCheckBox*>(widget())->setChecked(checked); }

bool CheckBox::checked() const { return static_cast<QCheckBox*>(widget())->isChecked(); }

void CheckBox::setBackColor(engine::ColourValue colour) { SetBackground(widget(), colour); }

OptionButton::OptionButton(Container& parent) : Control(new QRadioButton(parent.clientWidget())) {
    widget()->show();
}

void OptionButton::setCaption(const std::string& caption) {
    static_cast<QRadioButton*>(widget())->setText(QString::fromStdString(caption));
}

void OptionButton::setSelected(bool selected) {
    static_cast<QRadioButton*>(widget())->setChecked(selected);
}

bool OptionButton::selected() const { return static_cast<QRadioButton*>(widget())->isChecked(); }

void OptionButton::setBackColor(engine::ColourValue colour) { SetBackground(widget(), colour); }

}  // namespace platform
