/*
 * Checks that a text box gives back exactly the characters it was given, though Qt's document
 * would alter or merge several kinds of line break. Most tests set a text through the box, then
 * edit, select, undo or paste through the inner editor with key events, and read the result back
 * as UTF-8 from the box. Further tests bound the cost of large texts: how much undo history stays,
 * how many combining marks are laid out and how many lines one keystroke touches. The last ones
 * measure the labels that stand for held breaks and check how malformed UTF-8 is read.
 */
#include "platform/text_box.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <string>

#include "platform/form.h"
#include "platform/held_text.h"
#include "platform/whole_text_history.h"

namespace platform_test {
namespace {

// Texts as they come from other programs: lone line ends of either kind, Unicode's own line and
// paragraph separators and a non-breaking space, each of which the box must hold unchanged.
std::string WithMarks(std::string base, int marks) {
    // Two bytes but one character a mark: WithMarks("x", 4000) is 8001 bytes and 4001 characters.
    for (int i = 0; i < marks; ++i) base += "\xCC\x81";  // U+0301
    return base;
}

struct HeldText {
    const char* name;
    std::string text;
    int linesShown;  // lines the box shows: only line feeds break them, as in the text image
};

// The lines shown are the line feeds plus one, whether or not a carriage return precedes them. The
// row with everything at once has four line feeds and so five lines; its lone carriage returns and
// separators add none.
const HeldText kHeldTexts[] = {
    {"a lone carriage return", "ab\rcd", 1},
    {"a lone line feed", "ab\ncd", 2},
    {"carriage return and line feed", "ab\r\ncd", 2},
    {"line and paragraph separators", "one\rtwo\u2028three\u2029four", 1},
    {"a trailing non-breaking space", "web\u00A0text\u00A0", 1},
    {"the two noncharacters Qt breaks paragraphs at", "a\uFDD0b\uFDD1c", 1},
    {"everything at once", "\r\n\n\r\r\u00A0\u2028\r\n\u2029\n", 5},
    {"lines from this desktop", "one\ntwo\n\nthree\n", 5},
    {"a leading zero width no-break space", "\uFEFFab\ncd", 2},
    {"characters with more combining marks than are shown",
     WithMarks("a", 31) + WithMarks("\r\n\U0001D11E", 500) + "\n" + WithMarks("\u00A0", 40), 3},
};

class TextBoxTest : public ::testing::Test {
protected:
    // The box is wide enough that no text of the table wraps, since linesShown() would count a
    // wrapped line twice.
    void SetUp() override {
        box.setGeometry(0, 0, 400, 200);
        form.show();
    }
    QPlainTextEdit* edit() const { return box.plainTextEdit(); }
    // Positions are the document's, not bytes of the text: a carriage return and line feed
    // together take one. The cursor is a copy, so the move has no effect in the editor until it is
    // set back, which also drops a selection.
    void putCursorAt(int position) {
        QTextCursor cursor(edit()->document());
        cursor.setPosition(position);
        edit()->setTextCursor(cursor);
    }
    // Qt counts a closing paragraph separator that is not part of the text. For "ab\ncd" the count
    // is 6 and the last position 5; for an empty text they are 1 and 0.
    int endPosition() const { return edit()->document()->characterCount() - 1; }
    void selectAll() { QTest::keyClick(edit(), Qt::Key_A, Qt::ControlModifier); }
    // Adds up the lines of the paragraphs' layouts. A wrapped paragraph counts more than once, and
    // one not laid out yet counts as nothing.
    int linesShown() const {
        int lines = 0;
        for (QTextBlock block = edit()->document()->begin(); block.isValid(); block = block.next())
            lines += block.layout()->lineCount();
        return lines;
    }

    platform::Form form{490, 392};
    platform::TextBox box{form, true};
};

TEST_F(TextBoxTest, WholeTextAndSelectAllGiveTheCharactersSet) {
    for (const HeldText& held : kHeldTexts) {
        SCOPED_TRACE(held.name);
        box.setText(held.text);
        // The same box takes the texts one after another, so a character held from the text before
        // would show up here too. The selection is read separately from the whole text and has to
        // agree with it.
        EXPECT_EQ(box.text(), held.text);
        selectAll();
        EXPECT_EQ(box.selectedText(), held.text);
        EXPECT_EQ(linesShown(), held.linesShown) << "no line break that the image does not draw";
    }
}

TEST_F(TextBoxTest, PartOfTheTextSelectedReadsAsTheSameCharacters) {
    struct Case {
        const char* name;
        std::string text;
        // Start and length count places in the document. In "ab\r\ncd" three places from 1 are b,
        // the line end and c, which read back as four characters.
        int start;
        int length;
        std::string selected;
    };
    const Case cases[] = {
        {"a lone carriage return", "ab\rcd", 1, 3, "b\rc"},
        {"a lone line feed", "ab\ncd", 1, 3, "b\nc"},
        {"carriage return and line feed are one place", "ab\r\ncd", 1, 3, "b\r\nc"},
        {"the separators", "a\u2028b\u2029c", 1, 3, "\u2028b\u2029"},
        {"a non-breaking space", "a\u00A0b", 1, 1, "\u00A0"},
    };
    for (const Case& c : cases) {
        box.setText(c.text);
        box.select(c.start, c.length);
        EXPECT_EQ(box.selectedText(), c.selected) << c.name;
    }
}

TEST_F(TextBoxTest, AnEditElsewhereLeavesTheCharactersHeld) {
    for (const HeldText& held : kHeldTexts) {
        SCOPED_TRACE(held.name);
        box.setText(held.text);
        // The end position is taken once, before the loop. It still holds on the second pass
        // because the typed letter is removed again.
        for (int position : {0, endPosition()}) {
            putCursorAt(position);
            QTest::keyClicks(edit(), "x");
            QTest::keyClick(edit(), Qt::Key_Backspace);
            EXPECT_EQ(box.text(), held.text);
        }
        // Placed again because the edits above moved the cursor; the typed mark must land after
        // the last held character, even when the text ends in a break or in combining marks.
        putCursorAt(endPosition());
        QTest::keyClicks(edit(), "!");
        EXPECT_EQ(box.text(), held.text + "!");
        selectAll();
        EXPECT_EQ(box.selectedText(), held.text + "!");
    }
}

TEST_F(TextBoxTest, EditingAHeldCharacterChangesThatCharacterOnly) {
    struct Case {
        const char* name;
        std::string text;
        // A position in the document: in "one\rtwo" position 4 is just after the carriage return,
        // so Backspace takes that and nothing else.
        int cursor;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        std::string after;
    };
    // Every line end has to remember its own kind when a neighbour is added or removed. In "a\nb",
    // Return at 1 puts a new line end before the lone line feed, giving "a\r\n\nb"; the old one
    // must not turn into a pair, nor the new one into a lone line feed. In "a\r\nb\nc", Backspace
    // at 2 removes both characters of the first line end and leaves the second as it was.
    const Case cases[] = {
        {"backspace over a lone carriage return", "one\rtwo", 4, Qt::Key_Backspace, {}, "onetwo"},
        {"delete a line separator", "one\u2028two", 3, Qt::Key_Delete, {}, "onetwo"},
        {"backspace over a lone line feed", "one\ntwo", 4, Qt::Key_Backspace, {}, "onetwo"},
        {"a typed line end is a carriage return and line feed",
         "a\rb",
         3,
         Qt::Key_Return,
         {},
         "a\rb\r\n"},
        {"also with shift held", "a\nb", 1, Qt::Key_Return, Qt::ShiftModifier, "a\r\n\nb"},
        {"a letter typed after a carriage return", "a\r", 2, Qt::Key_Q, {}, "a\rq"},
        {"a line end typed in a line after a lone line feed",
         "a\nb",
         3,
         Qt::Key_Return,
         {},
         "a\nb\r\n"},
        {"a line end typed in an empty line between line feeds",
         "a\n\nb",
         2,
         Qt::Key_Return,
         {},
         "a\n\r\n\nb"},
        {"a letter typed after a lone line feed", "a\n", 2, Qt::Key_Q, {}, "a\nq"},
        {"delete a lone line feed before a line end",
         "one\ntwo\r\nthree",
         3,
         Qt::Key_Delete,
         {},
         "onetwo\r\nthree"},
        {"backspace over a line end before a lone line feed",
         "a\r\nb\nc",
         2,
         Qt::Key_Backspace,
         {},
         "ab\nc"},
    };
    for (const Case& c : cases) {
        box.setText(c.text);
        putCursorAt(c.cursor);
        QTest::keyClick(edit(), c.key, c.modifiers);
        EXPECT_EQ(box.text(), c.after) << c.name;
    }
}

TEST_F(TextBoxTest, UndoAndTheClipboardKeepTheCharacters) {
    const std::string pasted = "one\rtwo\u2028three\u00A0\nfour\r\nfive";
    box.setText(pasted);
    // Replacing the whole text is itself one undo step, so a single Ctrl+Z must bring back every
    // held character.
    box.setText("replaced");
    QTest::keyClick(edit(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(box.text(), pasted) << "undo";

    putCursorAt(2);
    QTest::keyClick(edit(), Qt::Key_Delete);
    QTest::keyClick(edit(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(box.text(), pasted) << "undo of a deletion";

    selectAll();
    QTest::keyClick(edit(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), pasted) << "copied";

    // Pasted breaks keep their kind, unlike a typed Return, which becomes a carriage return and
    // line feed.
    QApplication::clipboard()->setText(QString::fromStdString("p\rq\nr"));
    putCursorAt(endPosition());
    QTest::keyClick(edit(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box.text(), pasted + "p\rq\nr") << "pasted into the box";
    QTest::keyClick(edit(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(box.text(), pasted) << "undo of the paste";
}

TEST_F(TextBoxTest, UndoAndRedoOfAReplacedTextKeepTheEditsBeforeIt) {
    box.setText("one\ntwo");
    putCursorAt(endPosition());
    QTest::keyClicks(edit(), "!");
    box.setText("pasted\r\nover\n");
    // The steps come back newest first: the replacement, then the typed letter. The two redo calls
    // below run them forward again, and the held line ends must survive both directions.
    QTest::keyClick(edit(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(box.text(), "one\ntwo!") << "the text replaced";
    QTest::keyClick(edit(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(box.text(), "one\ntwo") << "the letter typed before";
    edit()->redo();
    edit()->redo();
    EXPECT_EQ(box.text(), "pasted\r\nover\n") << "redone";
    selectAll();
    EXPECT_EQ(box.selectedText(), "pasted\r\nover\n");
    // An empty text has no characters to carry the kinds of the line ends, so undo has to restore
    // them from the history.
    box.setText("");
    QTest::keyClick(edit(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(box.text(), "pasted\r\nover\n") << "emptied and brought back";
}

// A text that alone takes the undo history past its bound, with every kind of held character.
std::string TextOverTheHistoryBound(const std::string& first) {
    // The caller's opening words make the texts differ, so a test can tell which one undo brought
    // back.
    const std::string line = std::string(1000, 'x') + "\n";
    std::string text = first + "held\r\u2028line\u00A0\r\nfed\n";
    // The bound is in bytes and Qt holds a character of this text in two, so the text has to grow
    // past half that number.
    while (text.size() < platform::WholeTextHistory::kHistoryBytes / sizeof(char16_t) + 1)
        text += line;
    return text;
}

// Every replacement of a large text used to keep a whole copy of the text it replaced, and Qt's
// record of the document kept every character and paragraph it had held: memory grew with each
// Paste Text and Clear Text.
TEST_F(TextBoxTest, TheLastTwoReplacementsOfALargeTextStayUndoable) {
    box.setText("one\ntwo");
    putCursorAt(endPosition());
    QTest::keyClicks(edit(), "!");
    std::string last;
    // Three rounds, so that there are older texts to let go. At the end the history should hold
    // just the last paste and the last clearing: the first undo gives the third text, the second
    // the empty box that came before it, and "one\ntwo!" can no longer be reached.
    for (const char* round : {"first\n", "second\r", "third\u2029"}) {
        last = TextOverTheHistoryBound(round);
        box.setText(last);
        box.setText("");
    }
    QTest::keyClick(edit(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(box.text() == last) << "the text cleared";
    QTest::keyClick(edit(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(box.text(), "") << "the text the last paste replaced";
    EXPECT_FALSE(edit()->document()->isUndoAvailable()) << "older texts are let go";
    edit()->redo();
    EXPECT_TRUE(box.text() == last) << "redone";
    selectAll();
    EXPECT_TRUE(box.selectedText() == last);
    // Both steps have to be redoable, the clearing as well as the paste.
    edit()->redo();
    EXPECT_EQ(box.text(), "");
}

TEST_F(TextBoxTest, AReplacementAfterUndoOfALargeTextKeepsWhatWasShown) {
    box.setText("small");
    const std::string large = TextOverTheHistoryBound("large\n");
    box.setText(large);
    box.setText("");
    // Brings the large text back, so that the typing below changes a text that came out of the
    // history rather than one just set.
    QTest::keyClick(edit(), Qt::Key_Z, Qt::ControlModifier);
    putCursorAt(0);
    QTest::keyClicks(edit(), "typed");
    box.setText("pasted");
    // One undo gives the large text with the typing in it, and the next goes straight to "small".
    // The typing is not a step of its own here, unlike after a small text.
    QTest::keyClick(edit(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(box.text() == "typed" + large) << "the text shown before the paste";
    QTest::keyClick(edit(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(box.text(), "small") << "the typing undone with the replacement it followed";
    EXPECT_FALSE(edit()->document()->isUndoAvailable());
}

// The box laid out one base with millions of marks in one call of Qt's shaping, deaf for seconds.
TEST_F(TextBoxTest, ACharacterShowsThirtyMarksAndHoldsAllOfThem) {
    const std::string text = WithMarks("x", 4000) + WithMarks("y", 30);
    box.setText(text);
    EXPECT_TRUE(box.text() == text);
    EXPECT_EQ(edit()->document()->characterCount(), 31 + 1 + 31 + 1) << "one stand-in";
    putCursorAt(endPosition());
    QTest::keyClicks(edit(), "z");
    box.setText("replaced");
    QTest::keyClick(edit(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(box.text() == text + "z");
}

// A lone line feed used to be held as a line break inside one paragraph, so a text from this
// desktop was one paragraph that the box laid out whole again at every keystroke.
TEST_F(TextBoxTest, TypingInATextOfLineFeedEndedLinesLaysOutOnlyTheLinesConcerned) {
    constexpr int kLines = 2000;
    std::string text;
    for (int i = 0; i < kLines; ++i) text += "line " + std::to_string(i) + "\n";
    box.setText(text);
    putCursorAt(endPosition());
    QTest::keyClicks(edit(), "x");
    // Lets pending layout and painting finish, so that the count below includes their work.
    QCoreApplication::processEvents();
    // One paragraph a line feed, plus the one after the last line feed, where the x was typed.
    EXPECT_EQ(edit()->document()->blockCount(), kLines + 1);
    int linesLaidOut = 0;
    for (QTextBlock block = edit()->document()->begin(); block.isValid(); block = block.next())
        linesLaidOut += block.layout()->lineCount();
    // Paragraphs not laid out add nothing to the sum, so it shows how much work was done: fewer
    // than 200 lines out of 2001.
    EXPECT_LT(linesLaidOut, kLines / 10) << "the lines shown and the one typed in";
    EXPECT_TRUE(box.text() == text + "x");
}

TEST_F(TextBoxTest, AMillionCharactersAreHeldExactly) {
    std::string text;
    // Takes turns between a lone carriage return, a non-breaking space before a lone line feed,
    // and a full line end, so that held characters are spread over the whole text.
    for (int i = 0; text.size() < 1000000; ++i)
        text += i % 3 == 0 ? "line\r" : i % 3 == 1 ? "line\u00A0\n" : "line\r\n";
    // Compared without printing: a failure's line-by-line difference of such texts is too large.
    box.setText(text);
    EXPECT_TRUE(box.text() == text);
    // An edit at the far end must not disturb what is held anywhere before it.
    putCursorAt(endPosition());
    QTest::keyClicks(edit(), "x");
    QTest::keyClick(edit(), Qt::Key_Backspace);
    EXPECT_TRUE(box.text() == text);
    selectAll();
    EXPECT_TRUE(box.selectedText() == text);
}

}  // namespace
}  // namespace platform_test

namespace platform_test {
namespace {

// A break that breaks no line shows as a small label naming it, at seven tenths of the text's
// size and as tall as the text's ascent, so that the line keeps its height.
TEST(StandInLabels, EachHeldBreakIsLabelledByItsNameAtSevenTenthsOfTheTextSize) {
    const struct {
        const char* name;
        QString character;
        QString label;
    } rows[] = {
        {"carriage return", QStringLiteral("\r"), QStringLiteral("CR")},
        {"line separator", QString(QChar::LineSeparator), QStringLiteral("LS")},
        {"paragraph separator", QString(QChar::ParagraphSeparator), QStringLiteral("PS")},
        {"noncharacter Qt breaks at", QString(QChar(0xFDD0)), QStringLiteral("U+FDD0")},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        QTextDocument document;
        QFont font(QStringLiteral("Liberation Sans"));
        font.setPixelSize(20);
        document.setDefaultFont(font);
        platform::StandInLabels labels;
        platform::ShowStandIns(document, labels);
        QTextCursor cursor(&document);
        platform::InsertHeldText(cursor, QStringLiteral("a") + row.character + QStringLiteral("b"));
        cursor.setPosition(2);  // after the stand-in: its format is the one before the cursor
        ASSERT_EQ(cursor.charFormat().objectType(), QTextFormat::UserObject + 1)
            << "the break is not held by a stand-in";
        QFont labelFont = font;
        // Seven tenths of the 20 pixels set above.
        labelFont.setPixelSize(14);
        const QSizeF size = labels.intrinsicSize(&document, 1, cursor.charFormat());
        // The width follows the small label font, with four pixels added to the name's own width.
        // The height follows the ascent of the full-size font, so it does not shrink with the
        // label.
        EXPECT_DOUBLE_EQ(size.width(), QFontMetricsF(labelFont).horizontalAdvance(row.label) + 4);
        EXPECT_DOUBLE_EQ(size.height(), QFontMetricsF(font).ascent());
    }
}

// A text from another program may end in the middle of a character; what is there of it stays
// in the box as a replacement character, as a bad sequence anywhere else does.
TEST(TextBoxUtf8, ASequenceCutOffAtTheEndBecomesAReplacementCharacter) {
    platform::Form form{490, 392};
    platform::TextBox box{form, true};
    const struct {
        const char* name;
        std::string text;
        std::string held;
    } rows[] = {
        {"a Latin-1 letter at the end", "caf\xE9", "caf\uFFFD"},
        {"the same inside the text", "caf\xE9!", "caf\uFFFD!"},
        {"half a euro sign at the end", "5 \xE2\x82", "5 \uFFFD\uFFFD"},
        {"a whole one", "5 \xE2\x82\xAC", "5 \u20AC"},
    };
    // A byte that starts a sequence which is then broken off gives one replacement character, and
    // the "!" after it is kept. The two bytes of the cut euro sign give two, one for each byte,
    // while the complete three bytes read as the sign itself.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        box.setText(row.text);
        EXPECT_EQ(box.text(), row.held);
    }
}

}  // namespace
}  // namespace platform_test
