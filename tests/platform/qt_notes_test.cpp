/*
 * Puts timed notes over the controls of a real shown form and checks where a note lies, how it is
 * framed, what it leaves alone and what ends it. The fixture's SetUp lays the controls out and
 * parks the pointer on bare form before a test calls show() on the notes. The tests then read
 * shown() and send mouse input or run the manual timer out, so no test waits for real time to
 * pass. Most positions are compared in the form's own coordinates, which is also where the mouse
 * input is aimed.
 */
#include "platform/qt_notes.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QLabel>
#include <QTest>
#include <QWindow>

#include "manual_timer.h"
#include "platform/command_button.h"
#include "platform/form.h"
#include "platform/text_box.h"

namespace {

// A shown form with two buttons, one at the top and one at the bottom edge, and a text box that
// holds the focus; the notes run on a timer the test runs out.
class NotesTest : public ::testing::Test {
protected:
    // The window must be exposed before its handle is taken and input is sent to it. The pointer
    // goes to 250, 250, which lies outside the four controls, so a test starts with it over the
    // bare form.
    void SetUp() override {
        top.setGeometry(20, 10, 100, 20);
        bottom.setGeometry(380, 370, 100, 20);
        under.setGeometry(20, 32, 100, 20);
        under.onClick = [this] { ++underClicks; };
        text.setGeometry(200, 100, 100, 40);
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.widget()));
        qwindow = form.widget()->windowHandle();
        text.setFocus();
        QCursor::setPos(form.widget()->mapToGlobal(QPoint(250, 250)));
    }
    // Mapped into the form's coordinates, so that it can be compared with the note's geometry, the
    // note being a child of the form's widget.
    QRect placeOf(const platform::Control& control) const {
        return {control.widget()->mapTo(form.widget(), QPoint(0, 0)), control.widget()->size()};
    }
    // An empty rectangle when no note is shown, so a test that needs a note checks for it
    // separately.
    QRect noteRect() const {
        const QLabel* note = notes.shown();
        return note ? note->geometry() : QRect();
    }

    platform::Form form{490, 392};
    platform::CommandButton top{form};
    platform::CommandButton bottom{form};
    platform::CommandButton under{form};  // right under the top button, where its note goes
    platform::TextBox text{form, true};
    // Declared before the notes, which are built on it: members are made in this order and
    // destroyed in reverse.
    platform_test::ManualTimer timer;
    platform::QtNotes notes{timer};
    // Mouse input goes to the window rather than to one widget, so that Qt itself finds the widget
    // under the point.
    QWindow* qwindow = nullptr;
    int underClicks = 0;
};

TEST_F(NotesTest, NoteShowsBelowItsControlOrAboveWhereTheWindowEndsInFrontAndInside) {
    notes.show(top, "Copied 00ACFF", 2000);
    ASSERT_NE(notes.shown(), nullptr);
    EXPECT_EQ(notes.shown()->text(), "Copied 00ACFF");
    EXPECT_EQ(noteRect().left(), placeOf(top).left());
    EXPECT_GT(noteRect().top(), placeOf(top).bottom());
    EXPECT_LE(noteRect().top(), placeOf(top).bottom() + 4);
    // In front of every control.
    EXPECT_EQ(form.widget()->children().constLast(), notes.shown());

    // The button covers y 370 to 389 in a form made 392 high, so a note has no room below it. Its
    // left edge at 380 leaves about 110 pixels to the right edge, too few for this longer text, so
    // the note has to move left as well.
    notes.show(bottom, "Copied HTML, 997 characters", 2000);
    const QRect window(QPoint(0, 0), form.widget()->size());
    EXPECT_TRUE(window.contains(noteRect())) << "the note runs off the window";
    EXPECT_LT(noteRect().bottom(), placeOf(bottom).top()) << "no room below: above it";
    EXPECT_GE(noteRect().bottom(), placeOf(bottom).top() - 4);
    EXPECT_EQ(noteRect().right(), window.right()) << "kept inside at the right edge";
}

// A tooltip's look: a frame, and room between it and the text on every side.
TEST_F(NotesTest, NoteFramesItsTextWithRoomAroundIt) {
    notes.show(top, "Copied 00ACFF", 2000);
    const QLabel* note = notes.shown();
    ASSERT_NE(note, nullptr);
    const QFontMetrics metrics(note->font());
    const QRect ink = metrics.boundingRect(note->text());
    constexpr int kFrame = 1, kRoom = 2;
    EXPECT_GE(note->width(), ink.width() + 2 * (kFrame + kRoom));
    EXPECT_GE(note->height(), metrics.height() + 2 * (kFrame + kRoom));
    EXPECT_EQ(note->frameWidth(), kFrame);
    EXPECT_EQ(note->margin(), kRoom);
}

TEST_F(NotesTest, NoteNeitherTakesTheFocusNorCatchesTheMouse) {
    QWidget* focused = QApplication::focusWidget();
    ASSERT_NE(focused, nullptr);
    notes.show(top, "Copied #00ACFF", 2000);
    // Lets pending events run first, so that a focus change still waiting in the queue would show.
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), focused);
    EXPECT_TRUE(form.widget()->isActiveWindow());

    // A click where the note lies over the button below reaches that button.
    const QPoint onBoth = noteRect().intersected(placeOf(under)).center();
    // Without an overlap the centre would be a meaningless point and the click would prove
    // nothing. The lower button starts at y 32 and the note no lower than 33, with the same left
    // edge.
    ASSERT_TRUE(noteRect().contains(onBoth));
    QTest::mouseClick(qwindow, Qt::LeftButton, {}, onBoth);
    EXPECT_EQ(underClicks, 1);
}

TEST_F(NotesTest, NoteGoesAtTheNextPressOrMoveOrWhenItsTimeRunsOut) {
    struct Row {
        const char* name;
        std::function<void()> act;
    };
    const Row rows[] = {
        {"a press elsewhere",
         [this] {
             QTest::mousePress(qwindow, Qt::LeftButton, {}, {300, 300});
         }},
        {"a press where the pointer stands, with no move before it",
         [this] {
             const QPoint at = form.widget()->mapFromGlobal(QCursor::pos());
             QMouseEvent press(QEvent::MouseButtonPress, at, form.widget()->mapToGlobal(at),
                               Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
             // Sent straight to the form's widget at the pointer's present place, so the press
             // alone has to end the note. The release follows so that no button stays down for the
             // next row.
             QApplication::sendEvent(form.widget(), &press);
             QMouseEvent release(QEvent::MouseButtonRelease, at, form.widget()->mapToGlobal(at),
                                 Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
             QApplication::sendEvent(form.widget(), &release);
         }},
        {"a move",
         [this] {
             QTest::mouseMove(qwindow, {310, 200});
         }},
        {"its time", [this] { timer.runOut(); }},
        {"the next note's time",
         [this] {
             // Shown while the first note is still up: it takes that note's place, and the timer
             // running out must then end this one.
             notes.show(bottom, "Copied image, 400 \u00D7 60", 2000);
             EXPECT_EQ(notes.shown()->text().toStdString(), "Copied image, 400 \u00D7 60");
             timer.runOut();
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Undoes what the row before left behind, a moved pointer or a button still held. This
        // comes before show(), since a move after it would end the note.
        QTest::mouseMove(qwindow, {250, 250});
        QTest::mouseRelease(qwindow, Qt::LeftButton, {}, {250, 250});
        notes.show(top, "Copied 00ACFF", 2000);
        ASSERT_NE(notes.shown(), nullptr);
        EXPECT_EQ(timer.startedFor, 2000);
        EXPECT_TRUE(timer.running());
        row.act();
        EXPECT_EQ(notes.shown(), nullptr);
        // However the note went, its timer must stop too, or it would later run out on a note that
        // is gone.
        EXPECT_FALSE(timer.running()) << "nothing left to run out";
    }
}

// Qt sends a move of its own where the pointer already is when what lies under it changes; that
// is no move of the user's.
TEST_F(NotesTest, MoveToWhereThePointerAlreadyIsLeavesTheNote) {
    const QPoint at = form.widget()->mapFromGlobal(QCursor::pos());
    notes.show(top, "Copied 00ACFF", 2000);
    QMouseEvent stay(QEvent::MouseMove, at, form.widget()->mapToGlobal(at), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(form.widget(), &stay);
    EXPECT_NE(notes.shown(), nullptr);
}

}  // namespace
