#include "platform/text_box.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>

namespace platform {

namespace {

// Line ends as the window reads them: every paragraph break becomes CR LF.
std::string WithCrLf(QString text) {
    text.replace(QChar::ParagraphSeparator, QChar('\n'));
    text.replace(QChar::LineSeparator, QChar('\n'));
    text.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return text.toStdString();
}

// Tab and Shift+Tab move the focus on as in every form; Ctrl+Tab types the tab instead.
class ControlTabTypesTab : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Tab || key->modifiers() != Qt::ControlModifier) return false;
        auto* edit = static_cast<QPlainTextEdit*>(watched);
        if (edit->isReadOnly()) return false;
        edit->insertPlainText(QStringLiteral("\t"));
        return true;
    }
};

QWidget* MakeEditor(QWidget* parent, bool multiLine) {
    if (multiLine) {
        auto* edit = new QPlainTextEdit(parent);
        edit->setTabChangesFocus(true);
        edit->installEventFilter(new ControlTabTypesTab(edit));
        edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        edit->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        return edit;
    }
    return new QLineEdit(parent);
}

}  // namespace

TextBox::TextBox(Container& parent, bool multiLine)
    : Control(MakeEditor(parent.clientWidget(), multiLine)) {
    if (multiLine) {
        multi_ = static_cast<QPlainTextEdit*>(widget());
        QObject::connect(multi_->document(), &QTextDocument::contentsChanged, multi_, [this] {
            if (!settingText_) exactValid_ = false;
        });
    } else {
        single_ = static_cast<QLineEdit*>(widget());
        QObject::connect(single_, &QLineEdit::textChanged, single_, [this] {
            if (!settingText_) exactValid_ = false;
        });
    }
    widget()->show();
}

TextBox::~TextBox() { destroyWidget(); }

void TextBox::setText(const std::string& text) {
    settingText_ = true;
    const QString string = QString::fromStdString(text);
    if (multi_ && multi_->document()->isEmpty() && !multi_->document()->isUndoAvailable()) {
        multi_->setPlainText(string);  // nothing to undo back to
    } else if (multi_) {
        QTextCursor cursor(multi_->document());
        cursor.beginEditBlock();
        cursor.select(QTextCursor::Document);
        cursor.insertText(string);
        cursor.endEditBlock();
        QTextCursor start(multi_->document());
        multi_->setTextCursor(start);
    } else {
        single_->selectAll();
        single_->insert(string);  // keeps the line edit's undo
    }
    settingText_ = false;
    exactText_ = text;
    exactValid_ = true;
}

QString TextBox::shownText() const { return multi_ ? multi_->toPlainText() : single_->text(); }

std::string TextBox::text() const {
    if (exactValid_) return exactText_;
    return WithCrLf(shownText());
}

std::string TextBox::selectedText() const {
    if (multi_) return WithCrLf(multi_->textCursor().selectedText());
    return WithCrLf(single_->selectedText());
}

void TextBox::select(int start, int length) {
    if (multi_) {
        QTextCursor cursor(multi_->document());
        cursor.setPosition(start);
        cursor.setPosition(start + length, QTextCursor::KeepAnchor);
        multi_->setTextCursor(cursor);
    } else {
        single_->setSelection(start, length);
    }
}

void TextBox::setFocus() { widget()->setFocus(Qt::OtherFocusReason); }

bool TextBox::hasFocus() const { return widget()->hasFocus(); }

}  // namespace platform
