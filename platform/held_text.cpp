#include "platform/held_text.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <utility>
#include <vector>

namespace platform {

namespace {

constexpr int kStandIn = QTextFormat::UserObject + 1;
constexpr int kLineFeed = QTextFormat::UserObject + 2;
constexpr int kStandsFor = QTextFormat::UserProperty + 1;

// The characters that Qt's document turns into a paragraph or line break of its own.
bool NeedsStandIn(char16_t c) {
    return c == u'\r' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator ||
           c == 0xFDD0 || c == 0xFDD1;
}

bool StartsLineEnd(const QString& text, qsizetype i) {
    return text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n';
}

QTextCharFormat StandInFormat(char16_t standsFor) {
    QTextCharFormat format;
    format.setObjectType(kStandIn);
    format.setProperty(kStandsFor, static_cast<int>(standsFor));
    return format;
}

// Nothing but the object type, so that a format taken from it without the type is plain.
QTextCharFormat LineFeedFormat() {
    QTextCharFormat format;
    format.setObjectType(kLineFeed);
    return format;
}

QString LabelOf(const QTextFormat& format) {
    const int standsFor = format.intProperty(kStandsFor);
    switch (standsFor) {
        case u'\r': return QStringLiteral("CR");
        case QChar::LineSeparator: return QStringLiteral("LS");
        case QChar::ParagraphSeparator: return QStringLiteral("PS");
        default: return QStringLiteral("U+%1").arg(standsFor, 4, 16, QChar(u'0')).toUpper();
    }
}

QFont LabelFont(const QTextDocument& document) {
    QFont font = document.defaultFont();
    font.setBold(false);
    if (font.pixelSize() > 0)
        font.setPixelSize(std::max(font.pixelSize() * 7 / 10, 6));
    else
        font.setPointSizeF(std::max(font.pointSizeF() * 0.7, 5.0));
    return font;
}

// What the character formats of one document hold, looked up once for each format: a text of a
// million lines has a million fragments and separators but a handful of formats.
class HeldFormats {
public:
    // The character that a fragment stands in for, or 0 when it holds its own text.
    char16_t standsFor(const QTextFragment& fragment) {
        const Held held = lookUp(fragment.charFormatIndex(), [&] { return fragment.charFormat(); });
        return held.objectType == kStandIn ? held.standsFor : 0;
    }
    // Whether the paragraph break before `block` is a lone line feed.
    bool followsLineFeed(const QTextBlock& block) {
        return lookUp(block.charFormatIndex(), [&] { return block.charFormat(); }).objectType ==
               kLineFeed;
    }

private:
    struct Held {
        int objectType = -1;  // not looked up yet
        char16_t standsFor = 0;
    };

    static Held Read(const QTextCharFormat& format) {
        return {format.objectType(), static_cast<char16_t>(format.intProperty(kStandsFor))};
    }

    template <class FormatOf>
    Held lookUp(int index, FormatOf formatOf) {
        if (index < 0) return Read(formatOf());
        const auto at = static_cast<std::size_t>(index);
        if (at >= formats_.size()) formats_.resize(at + 1);
        if (formats_[at].objectType < 0) formats_[at] = Read(formatOf());
        return formats_[at];
    }

    std::vector<Held> formats_;
};

void ReplaceWholeText(QTextDocument& document, const QString& text) {
    QTextCursor all(&document);
    all.beginEditBlock();  // a cursor moved inside an edit lays nothing out
    all.setPosition(document.characterCount() - 1, QTextCursor::KeepAnchor);
    InsertHeldText(all, text);
    all.endEditBlock();
}

// A step of the document's undo history that exchanges its whole text with the one it keeps.
class WholeTextStep : public QAbstractUndoItem {
public:
    WholeTextStep(QTextDocument& document, QString text)
        : document_(document), kept_(std::move(text)) {}

    // The first undo comes before the step was ever done (ReplaceHeldText) and does nothing.
    void undo() override {
        if (done_) exchange();
        done_ = true;
    }
    void redo() override { exchange(); }

private:
    void exchange() {
        QString shown = HeldText(document_, 0, document_.characterCount() - 1);
        ReplaceWholeText(document_, kept_);
        kept_ = std::move(shown);
    }

    QTextDocument& document_;
    QString kept_;
    bool done_ = false;
};

}  // namespace

void InsertHeldText(QTextCursor& cursor, const QString& text) {
    cursor.beginEditBlock();
    cursor.removeSelectedText();
    const QTextCharFormat plain;
    const QTextCharFormat lineFeed = LineFeedFormat();
    const QTextBlockFormat paragraph = cursor.blockFormat();
    // Runs of plain text go in whole: Qt makes a paragraph break of each carriage return and
    // line feed in them.
    qsizetype runStart = 0;
    const auto insertRun = [&](qsizetype end) {
        if (end > runStart) cursor.insertText(text.sliced(runStart, end - runStart), plain);
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (StartsLineEnd(text, i)) {
            ++i;
        } else if (c == u'\n') {
            insertRun(i);
            cursor.insertBlock(paragraph, lineFeed);
            runStart = i + 1;
        } else if (NeedsStandIn(c)) {
            insertRun(i);
            qsizetype end = i + 1;
            while (end < text.size() && text[end] == c && !StartsLineEnd(text, end)) ++end;
            cursor.insertText(QString(end - i, QChar::ObjectReplacementCharacter),
                              StandInFormat(c));
            runStart = end;
            i = end - 1;
        }
    }
    insertRun(text.size());
    cursor.endEditBlock();
}

void ReplaceHeldText(QTextDocument& document, const QString& text) {
    document.appendUndoItem(new WholeTextStep(document, text));
    // Qt records no edit made while it undoes or redoes a step: taking the step back before it
    // was done and redoing it exchanges the texts with nothing but the step in the history.
    document.undo();
    document.redo();
}

QString HeldText(const QTextDocument& document, int from, int to) {
    QString held;
    held.reserve(std::max(to - from, 0));
    HeldFormats formats;
    for (QTextBlock block = document.findBlock(from); block.isValid() && block.position() < to;
         block = block.next()) {
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const int start = std::max(fragment.position(), from);
            const int end = std::min(fragment.position() + fragment.length(), to);
            if (start >= end) continue;
            if (const char16_t standsFor = formats.standsFor(fragment))
                held += QString(end - start, QChar(standsFor));
            else
                held += QStringView(fragment.text()).sliced(start - fragment.position(), end - start);
        }
        const QTextBlock next = block.next();
        const int breakAt = block.position() + block.length() - 1;
        if (next.isValid() && breakAt >= from && breakAt < to)
            held += formats.followsLineFeed(next) ? QStringView(u"\n") : QStringView(u"\r\n");
    }
    return held;
}

QSizeF StandInLabels::intrinsicSize(QTextDocument* document, int, const QTextFormat& format) {
    const QFontMetricsF label(LabelFont(*document));
    const QFontMetricsF text(document->defaultFont());
    return {label.horizontalAdvance(LabelOf(format)) + 4, text.ascent()};
}

void StandInLabels::drawObject(QPainter* painter, const QRectF& rect, QTextDocument* document, int,
                               const QTextFormat& format) {
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QColor(0x80, 0x80, 0x80));
    painter->setFont(LabelFont(*document));
    const QRectF frame = rect.adjusted(0.5, 1.5, -0.5, -0.5);
    painter->drawRoundedRect(frame, 2, 2);
    painter->drawText(frame, Qt::AlignCenter, LabelOf(format));
    painter->restore();
}

void ShowStandIns(QTextDocument& document, StandInLabels& labels) {
    document.documentLayout()->registerHandler(kStandIn, &labels);
}

}  // namespace platform
