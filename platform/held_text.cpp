#include "platform/held_text.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <vector>

namespace platform {

namespace {

constexpr int kStandIn = QTextFormat::UserObject + 1;
constexpr int kStandsFor = QTextFormat::UserProperty + 1;
// On the format of a paragraph that follows a lone line feed. Qt keeps a paragraph break's
// format on the paragraph after it: splitting a paragraph gives the new one the format asked for
// and removing a break removes the paragraph after it with its format, so the mark goes with the
// break it was given to, also through undo and redo.
constexpr int kAfterLineFeed = QTextFormat::UserProperty + 2;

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

QTextBlockFormat ParagraphAfter(QTextBlockFormat format, bool lineFeed) {
    if (lineFeed)
        format.setProperty(kAfterLineFeed, true);
    else
        format.clearProperty(kAfterLineFeed);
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

// Whether the paragraphs of one document follow a lone line feed, looked up once for each block
// format: a text of a million lines has a million paragraphs but a handful of formats.
class LineFeedMarks {
public:
    bool follows(const QTextBlock& block) {
        const int index = block.blockFormatIndex();
        if (index < 0) return block.blockFormat().boolProperty(kAfterLineFeed);
        const auto at = static_cast<std::size_t>(index);
        if (at >= marks_.size()) marks_.resize(at + 1, kUnknown);
        if (marks_[at] == kUnknown) marks_[at] = block.blockFormat().boolProperty(kAfterLineFeed);
        return marks_[at] == 1;
    }

private:
    static constexpr signed char kUnknown = -1;
    std::vector<signed char> marks_;
};

// The characters of a paragraph whose text holds an object character: stand-ins read as the
// character each stands for, any other object character as itself.
void AppendWithStandIns(QString& held, const QTextBlock& block, int from, int to) {
    for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        const int start = std::max(fragment.position(), from);
        const int end = std::min(fragment.position() + fragment.length(), to);
        if (start >= end) continue;
        const QTextCharFormat format = fragment.charFormat();
        if (format.objectType() == kStandIn)
            held += QString(end - start, QChar(format.intProperty(kStandsFor)));
        else
            held += QStringView(fragment.text()).sliced(start - fragment.position(), end - start);
    }
}

}  // namespace

void InsertHeldText(QTextCursor& cursor, const QString& text) {
    cursor.beginEditBlock();
    cursor.removeSelectedText();
    const QTextCharFormat plain;
    const QTextBlockFormat afterLineEnd = ParagraphAfter(cursor.blockFormat(), false);
    const QTextBlockFormat afterLineFeed = ParagraphAfter(cursor.blockFormat(), true);
    // Every break goes in as a paragraph of its own format: Qt would give the paragraphs it makes
    // of a text's line ends the format of the one they are typed into. Once the cursor is in a
    // paragraph that follows a lone line feed, that format is the one a lone line feed needs, so
    // a run of lines ended so goes in as one text and Qt makes its paragraphs itself.
    bool inLineFeedParagraph = false;
    qsizetype runStart = 0;
    const auto insertRun = [&](qsizetype end) {
        if (end > runStart) cursor.insertText(text.sliced(runStart, end - runStart), plain);
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c == u'\n') {
            if (inLineFeedParagraph) continue;
            insertRun(i);
            cursor.insertBlock(afterLineFeed, plain);
            inLineFeedParagraph = true;
            runStart = i + 1;
        } else if (StartsLineEnd(text, i)) {
            insertRun(i);
            cursor.insertBlock(afterLineEnd, plain);
            inLineFeedParagraph = false;
            runStart = i + 2;
            ++i;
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

void InsertTypedLineEnd(QTextCursor& cursor) {
    cursor.insertBlock(ParagraphAfter(cursor.blockFormat(), false));
}

QString HeldText(const QTextDocument& document, int from, int to) {
    if (from >= to) return {};
    // The document's characters in one pass, with U+2029 at each paragraph break and U+FFFC for
    // each stand-in: reading them paragraph by paragraph would search Qt's tree of fragments
    // again for each.
    const QString raw = document.toRawText();
    QString held;
    held.reserve(to - from);
    LineFeedMarks marks;
    QTextBlock block = document.findBlock(from);
    for (int start = block.position(); block.isValid() && start < to;
         start += block.length(), block = block.next()) {
        const int breakAt = start + block.length() - 1;
        const int textFrom = std::max(start, from);
        const int textTo = std::min(breakAt, to);
        if (textFrom < textTo) {
            const QStringView text = QStringView(raw).sliced(textFrom, textTo - textFrom);
            if (text.contains(QChar::ObjectReplacementCharacter))
                AppendWithStandIns(held, block, textFrom, textTo);
            else
                held += text;
        }
        const QTextBlock next = block.next();
        if (next.isValid() && breakAt >= from && breakAt < to)
            held += marks.follows(next) ? QStringView(u"\n") : QStringView(u"\r\n");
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
