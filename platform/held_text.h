#pragma once

#include <QObject>
#include <QString>
#include <QTextObjectInterface>

class QTextCursor;
class QTextDocument;

namespace platform {

// How a text box's document holds a text so that every character reads back as it was put in,
// whatever the box makes of it on screen, and so that the box shows a line break exactly where
// the text image draws one: at a line feed.
//
// - A carriage return followed by a line feed is a paragraph break, as the box makes of Return.
// - A line feed alone is a paragraph break too, marked as one on the paragraph that follows it.
//   Text from this desktop ends its lines so, and a paragraph per line keeps every edit and every
//   layout to the paragraph concerned.
// - A lone carriage return, a line separator U+2028, a paragraph separator U+2029 and the two
//   characters that Qt also takes for paragraph breaks (U+FDD0, U+FDD1) break no line in the
//   image. Each is held by a stand-in: an object character that the box shows as a small framed
//   label ("CR", "LS", "PS") on the line and that reads back as the character it stands for.
//   Text typed next to a stand-in is plain text: Qt leaves the object type out of the format
//   that typed text takes from its neighbour.
// - The combining marks of a character after its 30th are held by one stand-in labelled with
//   their number ("+3999970"): the box shows a character as the text image draws it.
//
// Undo and redo keep the marks and the stand-ins, since they keep the formats of what they bring
// back.

// Replaces the cursor's selection by the text, held character for character, as one edit.
void InsertHeldText(QTextCursor& cursor, const QString& text);

// Inserts a line end typed at the cursor: a paragraph break that reads as carriage return and
// line feed, also where the paragraph typed into follows a lone line feed.
void InsertTypedLineEnd(QTextCursor& cursor);

// The characters held from position `from` up to `to` of the document.
QString HeldText(const QTextDocument& document, int from, int to);

// Draws the stand-ins of the documents it is registered with (ShowStandIns).
class StandInLabels : public QObject, public QTextObjectInterface {
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)

public:
    using QObject::QObject;
    QSizeF intrinsicSize(QTextDocument* document, int position, const QTextFormat& format) override;
    void drawObject(QPainter* painter, const QRectF& rect, QTextDocument* document, int position,
                    const QTextFormat& format) override;
};

// Makes the document show its stand-ins; `labels` must outlive the document's layout.
void ShowStandIns(QTextDocument& document, StandInLabels& labels);

}  // namespace platform
