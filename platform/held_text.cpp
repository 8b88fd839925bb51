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

// The characters that Qt's document turns into a paragraph or line break of its own.
bool NeedsStandIn(char16_t c) {
    return c == u'\r' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator ||
           c == 0xFDD0 || c == 0xFDD1;
}

QTextCharFormat StandInFormat(char16_t standsFor) {
    QTextCharFormat format;
    format.setObjectType(kStandIn);
    format.setProperty(kStandsFor, static_cast<int>(standsFor));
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

struct StandInRun {
    qsizetype start;  // in the text as inserted into the document
    qsizetype length;
    char16_t standsFor;
};

}  // namespace

void InsertHeldText(QTextCursor& cursor, const QString& text) {
    QString shown;
    shown.reserve(text.size());
    std::vector<StandInRun> standIns;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
            shown += u'\n';  // a paragraph break
            ++i;
        } else if (c == u'\n') {
            shown += QChar::LineSeparator;
        } else if (NeedsStandIn(c)) {
            if (!standIns.empty() && standIns.back().standsFor == c &&
                standIns.back().start + standIns.back().length == shown.size())
                ++standIns.back().length;
            else
                standIns.push_back({shown.size(), 1, c});
            shown += QChar::ObjectReplacementCharacter;
        } else {
            shown += text[i];
        }
    }
    const int start = cursor.selectionStart();
    cursor.beginEditBlock();
    cursor.insertText(shown, QTextCharFormat());
    QTextCursor run(cursor.document());
    for (const StandInRun& standIn : standIns) {
        run.setPosition(start + static_cast<int>(standIn.start));
        run.setPosition(start + static_cast<int>(standIn.start + standIn.length),
                        QTextCursor::KeepAnchor);
        run.setCharFormat(StandInFormat(standIn.standsFor));
    }
    cursor.endEditBlock();
}

QString HeldText(const QTextDocument& document, int from, int to) {
    QString held;
    for (QTextBlock block = document.findBlock(from); block.isValid() && block.position() < to;
         block = block.next()) {
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const int start = std::max(fragment.position(), from);
            const int end = std::min(fragment.position() + fragment.length(), to);
            if (start >= end) continue;
            const QTextCharFormat format = fragment.charFormat();
            if (format.objectType() == kStandIn) {
                held += QString(end - start, QChar(format.intProperty(kStandsFor)));
                continue;
            }
            QString part = fragment.text().mid(start - fragment.position(), end - start);
            part.replace(QChar::LineSeparator, u'\n');
            held += part;
        }
        const int breakAt = block.position() + block.length() - 1;
        if (block.next().isValid() && breakAt >= from && breakAt < to) held += u"\r\n";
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
