#include "platform/text_box.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>

#include "platform/held_text.h"
#include "platform/utf8.h"
#include "platform/whole_text_history.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace platform {

namespace {

// Qt breaks the lines of a paragraph at word boundaries, and in a paragraph that has none it
// searches the rest of it again for every line it lays out: one unbroken line of a million
// characters took minutes. Once a paragraph is longer than this the box breaks lines anywhere,
// which lays any text out in time proportional to its length.
constexpr qsizetype kLongestWordWrappedParagraph = 10000;

// Only a line feed ends a paragraph in the box (held_text.h): the other breaks are stand-ins.
bool HasLongParagraph(const QString& text) {
    qsizetype run = 0;
    for (const QChar c : text) {
        if (c == QLatin1Char('\n'))
            run = 0;
        else if (++run > kLongestWordWrappedParagraph)
            return true;
    }
    return false;
}

// A text box that let go of a text of this many characters or more gives the memory freed back.
constexpr int kLargeText = 1 << 18;

// The C library keeps freed memory for later use: after the box let go of a large text, and a
// render of it let go of its working copies, the program would stay as large as at its peak.
void ReturnFreedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

void BreakAnywhere(QPlainTextEdit& edit) {
    if (edit.wordWrapMode() != QTextOption::WrapAnywhere)
        edit.setWordWrapMode(QTextOption::WrapAnywhere);
}

// A multi-line editor whose clipboard, drag and drop and Return keep the characters held.
class HeldTextEdit : public QPlainTextEdit {
public:
    using QPlainTextEdit::QPlainTextEdit;

protected:
    QMimeData* createMimeDataFromSelection() const override {
        const QTextCursor cursor = textCursor();
        auto* data = new QMimeData;
        data->setText(HeldText(*document(), cursor.selectionStart(), cursor.selectionEnd()));
        return data;
    }
    void insertFromMimeData(const QMimeData* source) override {
        if (!source->hasText()) return;
        const QString text = source->text();
        if (HasLongParagraph(text)) BreakAnywhere(*this);
        QTextCursor cursor = textCursor();
        InsertHeldText(cursor, text);
        setTextCursor(cursor);
        ensureCursorVisible();
    }
    // Every typed line end is carriage return and line feed: Qt would give the paragraph it
    // makes of Return the format of the one typed into, which may follow a lone line feed, and
    // make Shift+Return a line break inside the paragraph.
    void keyPressEvent(QKeyEvent* event) override {
        const bool lineEnd = (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
                             !(event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier));
        if (lineEnd && !isReadOnly()) {
            QTextCursor cursor = textCursor();
            InsertTypedLineEnd(cursor);
            setTextCursor(cursor);
            ensureCursorVisible();
            event->accept();
            return;
        }
        QPlainTextEdit::keyPressEvent(event);
    }
};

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
        auto* edit = new HeldTextEdit(parent);
        edit->setTabChangesFocus(true);
        edit->installEventFilter(new ControlTabTypesTab(edit));
        edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        edit->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        return edit;
    }
    return new QLineEdit(parent);
}

std::string ToUtf8(const QString& text) { return text.toStdString(); }

}  // namespace

TextBox::TextBox(Container& parent, bool multiLine)
    : Control(MakeEditor(parent.clientWidget(), multiLine)) {
    if (multiLine) {
        multi_ = static_cast<QPlainTextEdit*>(widget());
        standIns_ = std::make_unique<StandInLabels>();
        history_ = std::make_unique<WholeTextHistory>();
        ShowStandIns(*multi_->document(), *standIns_);
        QObject::connect(multi_->document(), &QTextDocument::contentsChanged, multi_,
                         [this] { text_.reset(); });
        // Typing can make a paragraph long too.
        QObject::connect(
            multi_->document(), &QTextDocument::contentsChange, multi_,
            [this](int position, int, int added) {
                const QTextDocument& document = *multi_->document();
                if (added > 0 &&
                    (document.findBlock(position).length() > kLongestWordWrappedParagraph ||
                     document.findBlock(position + added).length() > kLongestWordWrappedParagraph))
                    BreakAnywhere(*multi_);
            });
    } else {
        single_ = static_cast<QLineEdit*>(widget());
        QObject::connect(single_, &QLineEdit::textChanged, single_, [this] {
            if (!settingText_) text_.reset();
        });
    }
    widget()->show();
}

TextBox::~TextBox() { destroyWidget(); }

void TextBox::setText(const std::string& text) {
    const QString string = FromUtf8(text);
    if (multi_) {
        // Set before the text is laid out; a text of short paragraphs wraps at words again.
        multi_->setWordWrapMode(HasLongParagraph(string)
                                    ? QTextOption::WrapAnywhere
                                    : QTextOption::WrapAtWordBoundaryOrAnywhere);
        QTextDocument* document = multi_->document();
        const int charactersBefore = document->characterCount();
        if (document->isEmpty() && !document->isUndoAvailable()) {
            // The box's first text: there is nothing for undo to bring back.
            document->setUndoRedoEnabled(false);
            QTextCursor start(document);
            InsertHeldText(start, string);
            document->setUndoRedoEnabled(true);
        } else {
            history_->replace(*document, string);
        }
        multi_->setTextCursor(QTextCursor(document));
        if (charactersBefore - document->characterCount() >= kLargeText) ReturnFreedMemory();
        return;
    }
    settingText_ = true;
    single_->selectAll();
    single_->insert(string);  // keeps the line edit's undo
    settingText_ = false;
    text_ = text;
}

std::string TextBox::text() const {
    if (!text_)
        text_ =
            multi_
                ? ToUtf8(HeldText(*multi_->document(), 0, multi_->document()->characterCount() - 1))
                : ToUtf8(single_->text());
    return *text_;
}

std::string TextBox::selectedText() const {
    if (!multi_) return ToUtf8(single_->selectedText());
    const QTextCursor cursor = multi_->textCursor();
    return ToUtf8(HeldText(*multi_->document(), cursor.selectionStart(), cursor.selectionEnd()));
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

}  // namespace platform
