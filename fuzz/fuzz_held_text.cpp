// A text box given any UTF-16 text, lone surrogates and every kind of line end included, by a
// paste: copying it all gives the very same code units back, so does any split of it into two
// selections, a second paste anywhere inside it reads as the two texts put together, and undo
// and redo bring back each text whole.
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>
#include <cstdint>

#include "offscreen_window.h"
#include "platform/form.h"
#include "platform/held_text.h"
#include "platform/text_box.h"

namespace {

platform::TextBox& Box() {
    fuzz::OffscreenApplication();
    static platform::Form form(400, 200);
    static platform::TextBox box(form, true);
    return box;
}

void Paste(QPlainTextEdit& edit, const QString& text) {
    auto* data = new QMimeData;
    data->setText(text);
    QGuiApplication::clipboard()->setMimeData(data);
    edit.paste();
}

// An empty selection copies nothing, so the clipboard is emptied first.
QString CopyAll(QPlainTextEdit& edit) {
    QGuiApplication::clipboard()->clear();
    edit.selectAll();
    edit.copy();
    return QGuiApplication::clipboard()->text();
}

QString Held(const QTextDocument& document, int from, int to) {
    return platform::HeldText(document, from, to);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Box();
    return 0;
}

// Bytes 0-1: where the second text is split off and pasted; then the text as UTF-16 code units.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    QPlainTextEdit& edit = *Box().plainTextEdit();
    QTextDocument& document = *edit.document();
    const int at = data[0] | data[1] << 8;
    // Built from the code units as they are: fromUtf16 would take a leading U+FEFF for a byte
    // order mark.
    const QString all(reinterpret_cast<const QChar*>(data + 2), qsizetype((size - 2) / 2));
    const QString first = all.left(at % (all.size() + 1));
    const QString second = all.mid(first.size());

    edit.clear();
    Paste(edit, first);
    fuzz::Require(CopyAll(edit) == first);
    const int end = document.characterCount() - 1;
    const int split = end > 0 ? at % (end + 1) : 0;
    const QString before = Held(document, 0, split);
    const QString after = Held(document, split, end);
    fuzz::Require(before + after == first);

    QTextCursor cursor(&document);
    cursor.setPosition(split);
    edit.setTextCursor(cursor);
    Paste(edit, second);
    const QString both = before + second + after;
    fuzz::Require(CopyAll(edit) == both);
    fuzz::Require(Box().text() == both.toStdString());

    if (!second.isEmpty()) {
        edit.undo();
        fuzz::Require(CopyAll(edit) == first);
        edit.redo();
        fuzz::Require(CopyAll(edit) == both);
    }
    return 0;
}
