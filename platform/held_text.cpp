#include "platform/held_text.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QPainter>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <utility>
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
// On a stand-in for the combining marks of a character beyond those the box shows: the marks.
constexpr int kStandsForMarks = QTextFormat::UserProperty + 3;
constexpr int kMarksStoodFor = QTextFormat::UserProperty + 4;  // how many code points

// Unicode's stream-safe text format puts at most 30 combining marks on one base, and the text
// image draws no more (shaped_characters.h). Qt shapes a character in one call, in time that grows
// faster than its length, so the box showing one with millions of marks would be deaf for
// seconds: the marks after the 30th are held by a stand-in labelled with their number.
constexpr int kMostMarksShown = 30;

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

QTextCharFormat MarksStandInFormat(const QString& marks, qsizetype codePoints) {
    QTextCharFormat format;
    format.setObjectType(kStandIn);
    format.setProperty(kStandsForMarks, marks);
    format.setProperty(kMarksStoodFor, static_cast<qlonglong>(codePoints));
    return format;
}

qsizetype AfterCodePoints(const QString& text, qsizetype at, qsizetype end, int count) {
    for (int i = 0; i < count && at < end; ++i)
        at += text[at].isHighSurrogate() && at + 1 < end && text[at + 1].isLowSurrogate() ? 2 : 1;
    return at;
}

// The marks of each character beyond the first kMostMarksShown, as [start, end) in order. Every
// code point but the first of a character lies past U+02FF, so only a text with a run of more
// than that many such code units needs its characters found.
std::vector<std::pair<qsizetype, qsizetype>> MarksBeyondShown(const QString& text) {
    qsizetype run = 0;
    const auto longRun = std::find_if(text.begin(), text.end(), [&](QChar c) {
        run = c.unicode() >= 0x300 ? run + 1 : 0;
        return run > kMostMarksShown;
    });
    if (longRun == text.end()) return {};
    std::vector<std::pair<qsizetype, qsizetype>> beyond;
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    for (qsizetype end = characters.toNextBoundary(); end >= 0;
         start = end, end = characters.toNextBoundary()) {
        if (end - start <= kMostMarksShown + 1) continue;
        const qsizetype shownEnd = AfterCodePoints(text, start, end, kMostMarksShown + 1);
        if (shownEnd < end) beyond.emplace_back(shownEnd, end);
    }
    return beyond;
}

QTextBlockFormat ParagraphAfter(QTextBlockFormat format, bool lineFeed) {
    if (lineFeed)
        format.setProperty(kAfterLineFeed, true);
    else
        format.clearProperty(kAfterLineFeed);
    return format;
}

QString LabelOf(const QTextFormat& format) {
    if (format.hasProperty(kMarksStoodFor))
        return QStringLiteral("+%1").arg(format.property(kMarksStoodFor).toLongLong());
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
        if (format.objectType() != kStandIn) {
            held += QStringView(fragment.text()).sliced(start - fragment.position(), end - start);
        } else if (format.hasProperty(kStandsForMarks)) {
            const QString marks = format.stringProperty(kStandsForMarks);
            for (int i = start; i < end; ++i) held += marks;
        } else {
            held += QString(end - start, QChar(format.intProperty(kStandsFor)));
        }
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
    const auto beyondShown = MarksBeyondShown(text);
    auto nextBeyond = beyondShown.begin();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (nextBeyond != beyondShown.end() && i == nextBeyond->first) {
            insertRun(i);
            const QString marks = text.sliced(i, nextBeyond->second - i);
            const auto codePoints = std::count_if(marks.begin(), marks.end(),
                                                  [](QChar m) { return !m.isLowSurrogate(); });
            cursor.insertText(QString(QChar::ObjectReplacementCharacter),
                              MarksStandInFormat(marks, codePoints));
            runStart = nextBeyond->second;
            i = runStart - 1;
            ++nextBeyond;
        } else if (c == u'\n') {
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
