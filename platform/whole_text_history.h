#pragma once

#include <QString>
#include <memory>
#include <vector>

class QTextDocument;

namespace platform {

// The undo history of a text box's whole-text replacements (the program's Paste Text and Clear
// Text), held within a bound of memory.
//
// Each replacement is one step of the document's own undo history that keeps the text it
// replaced. While that history is small, Qt keeps its own record of every edit beside the steps,
// so each edit typed between two replacements is undone on its own. But Qt never lets go of a
// character or a paragraph its record may bring back: a document keeps every text it ever held
// and the bookkeeping of the most paragraphs it ever had, about 150 bytes each. Once the history
// would hold more than kHistoryBytes, the replacement starts the document afresh, which frees all
// of that, and its history anew from the whole texts: the last two replacements always, older
// ones while all the texts kept stay within kHistoryBytes. Edits typed before the replacement
// are then undone together with the replacement they followed.
class WholeTextHistory {
public:
    static constexpr qsizetype kHistoryBytes = qsizetype{8} << 20;

    WholeTextHistory();

    // Replaces the whole text of the document by `text`, as one undoable step when the document
    // keeps an undo history.
    void replace(QTextDocument& document, const QString& text);

    // What the history and Qt's record are counted to hold since the document started afresh.
    qsizetype heldBytes() const;

    struct Kept;
    struct Ledger;

private:
    void appendStep(QTextDocument& document, const QString& shown, const QString& text);
    void startAfresh(QTextDocument& document, const QString& shown, const QString& text);

    std::shared_ptr<Ledger> ledger_;
};

}  // namespace platform
