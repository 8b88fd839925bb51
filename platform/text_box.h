#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/control.h"

class QPlainTextEdit;
class QLineEdit;

namespace platform {

class StandInLabels;
class WholeTextHistory;

// A text box. A multi-line box holds every character put into it, by code, by pasting or by
// typing, as it was put in, until the user edits that very character (held_text.h): the whole
// text and a selection of it read the same characters. A line typed ends with carriage return
// and line feed. A one-line box's text set by code reads back as it was set until the user edits
// it.
class TextBox : public Control {
public:
    TextBox(Container& parent, bool multiLine);
    ~TextBox() override;

    // Replaces the whole text as one undoable edit, so the box's own undo brings the old text back.
    void setText(const std::string& text);
    std::string text() const;
    std::string selectedText() const;
    // Selection by character offsets into the text as the box shows it: a carriage return and
    // line feed take one place there.
    void select(int start, int length);

    QPlainTextEdit* plainTextEdit() const { return multi_; }
    QLineEdit* lineEdit() const { return single_; }

private:
    QPlainTextEdit* multi_ = nullptr;
    QLineEdit* single_ = nullptr;
    std::unique_ptr<StandInLabels> standIns_;
    std::unique_ptr<WholeTextHistory> history_;
    // The whole text as read last, until the box's contents change.
    mutable std::optional<std::string> text_;
    bool settingText_ = false;
};

}  // namespace platform
