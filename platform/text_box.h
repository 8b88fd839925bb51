#pragma once

#include <QWidget>
#include <string>

#include "platform/control.h"

class QPlainTextEdit;
class QLineEdit;

namespace platform {

// A text box. Its text is read with lines ended by carriage return + line feed, also for the
// selection. A text set by code is read back exactly as it was set (a lone carriage return or
// line feed included) until the user edits it.
class TextBox : public Control {
public:
    TextBox(Container& parent, bool multiLine);
    ~TextBox() override;

    // Replaces the whole text as one undoable edit, so the box's own undo brings the old text back.
    void setText(const std::string& text);
    std::string text() const;
    std::string selectedText() const;
    // Selection by character offsets into the text as the box shows it.
    void select(int start, int length);
    void setFocus();
    bool hasFocus() const;

    QPlainTextEdit* plainTextEdit() const { return multi_; }
    QLineEdit* lineEdit() const { return single_; }

private:
    QString shownText() const;

    QPlainTextEdit* multi_ = nullptr;
    QLineEdit* single_ = nullptr;
    std::string exactText_;
    bool exactValid_ = false;
    bool settingText_ = false;
};

}  // namespace platform
