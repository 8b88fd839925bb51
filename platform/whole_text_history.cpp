#include "platform/whole_text_history.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <optional>
#include <utility>

#include "platform/held_text.h"

namespace platform {

// The text on the other side of one step: the one it replaced while it is done, the one it put
// in while it is undone.
struct WholeTextHistory::Kept {
    QString text;
    bool done = false;
};

// The steps of the document's history, oldest first (Qt deletes a step it drops), and what they
// and Qt's record are counted to hold.
struct WholeTextHistory::Ledger {
    std::vector<std::weak_ptr<Kept>> steps;
    qsizetype bytes = 0;
};

namespace {

using Kept = WholeTextHistory::Kept;
using Ledger = WholeTextHistory::Ledger;

// What Qt's record of a document holds for each paragraph it has had: the fragments of its text
// and its break and the paragraph's own entry. Measured with a text of short lines.
constexpr qsizetype kParagraphBytes = 150;

qsizetype BytesOf(const QString& text) {
    return text.size() * qsizetype{sizeof(QChar)} + text.count(u'\n') * kParagraphBytes;
}

QString WholeHeldText(const QTextDocument& document) {
    return HeldText(document, 0, document.characterCount() - 1);
}

// Qt's plain text layout keeps the width of the widest line it has laid out, and whenever the
// paragraph that held it is laid out narrower it looks for the widest line again in every
// paragraph, making a layout for each: a quarter of a kilobyte a paragraph, seconds for a text of
// a million lines. A text that replaces another would have it look so at its first paragraph laid
// out. The layout forgets that width when the document is down to one paragraph, and takes the
// width of an empty one laid out then as the widest.
void ForgetWidestLine(QTextDocument& document) {
    document.documentLayout()->blockBoundingRect(document.firstBlock());
}

void Empty(QTextDocument& document) {
    QTextCursor all(&document);
    all.beginEditBlock();  // a cursor moved inside an edit lays nothing out
    all.setPosition(document.characterCount() - 1, QTextCursor::KeepAnchor);
    all.removeSelectedText();
    all.endEditBlock();
    ForgetWidestLine(document);
}

void Insert(QTextDocument& document, const QString& text) {
    QTextCursor start(&document);
    InsertHeldText(start, text);
}

// A step of the document's undo history that exchanges its whole text with the one it keeps.
class WholeTextStep : public QAbstractUndoItem {
public:
    WholeTextStep(QTextDocument& document, std::shared_ptr<Kept> kept,
                  std::shared_ptr<Ledger> ledger)
        : document_(document), kept_(std::move(kept)), ledger_(std::move(ledger)) {}

    // A step appended to replace the text is undone once before it was done (appendStep): that
    // empties the document, as an edit of its own, which makes the layout forget the widest line
    // even of a text of many paragraphs.
    void replaceNext(QString shown) { replaced_ = std::move(shown); }

    void undo() override {
        if (replaced_ && !kept_->done) {
            Empty(document_);
            return;
        }
        exchange();
        kept_->done = false;
    }
    void redo() override {
        exchange();
        kept_->done = true;
    }

private:
    void exchange() {
        QString shown =
            replaced_ ? *std::exchange(replaced_, std::nullopt) : WholeHeldText(document_);
        Empty(document_);
        Insert(document_, kept_->text);
        // Qt's record keeps the characters inserted and those removed.
        ledger_->bytes += BytesOf(kept_->text);
        kept_->text = std::move(shown);
    }

    QTextDocument& document_;
    std::shared_ptr<Kept> kept_;
    std::shared_ptr<Ledger> ledger_;
    std::optional<QString> replaced_;
};

}  // namespace

WholeTextHistory::WholeTextHistory() : ledger_(std::make_shared<Ledger>()) {}

qsizetype WholeTextHistory::heldBytes() const { return ledger_->bytes; }

void WholeTextHistory::replace(QTextDocument& document, const QString& text) {
    if (!document.isUndoRedoEnabled()) {
        Empty(document);
        Insert(document, text);
        return;
    }
    QString shown = WholeHeldText(document);
    // The text replaced is kept by the step and, as characters removed, by Qt's record.
    const qsizetype added = 2 * BytesOf(shown) + BytesOf(text);
    if (ledger_->bytes + added > kHistoryBytes) {
        startAfresh(document, shown, text);
    } else {
        appendStep(document, shown, text);
        ledger_->bytes += added;
    }
}

void WholeTextHistory::appendStep(QTextDocument& document, const QString& shown,
                                  const QString& text) {
    auto kept = std::make_shared<Kept>(Kept{text});
    auto* step = new WholeTextStep(document, kept, ledger_);
    step->replaceNext(shown);
    std::erase_if(ledger_->steps, [](const std::weak_ptr<Kept>& s) { return s.expired(); });
    ledger_->steps.push_back(kept);
    document.appendUndoItem(step);
    // Qt records no edit made while it undoes or redoes a step: taking the step back before it
    // was done and redoing it replaces the text with nothing but the step in the history.
    document.undo();
    document.redo();
}

void WholeTextHistory::startAfresh(QTextDocument& document, const QString& shown,
                                   const QString& text) {
    // The steps done, oldest first; those undone went with the edits undone after them.
    std::vector<std::shared_ptr<Kept>> kept;
    for (const std::weak_ptr<Kept>& step : ledger_->steps)
        if (auto s = step.lock(); s && s->done) kept.push_back(std::move(s));
    kept.push_back(std::make_shared<Kept>(Kept{shown, true}));
    qsizetype bytes = 0;
    for (const auto& k : kept) bytes += BytesOf(k->text);
    auto first = kept.begin();
    while (kept.end() - first > 2 && bytes > kHistoryBytes) bytes -= BytesOf((*first++)->text);
    kept.erase(kept.begin(), first);

    document.clear();  // with every step of its history and all that Qt kept for them
    ForgetWidestLine(document);
    document.setUndoRedoEnabled(false);
    Insert(document, text);
    document.setUndoRedoEnabled(true);
    ledger_->steps.clear();
    for (const auto& k : kept) {
        document.appendUndoItem(new WholeTextStep(document, k, ledger_));
        ledger_->steps.push_back(k);
    }
    ledger_->bytes = bytes;
}

}  // namespace platform
