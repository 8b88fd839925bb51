/*
 * Exercises the platform's controls one at a time on a bare form and checks the behaviour the
 * program relies on: when handlers run and what they can ask, how values and list items are
 * ordered and kept in range, and which pixels the picture box draws, shows and reads back. Most
 * tests set a control up through its own interface, then act on the Qt widget beneath it as a user
 * would, and compare what the handlers recorded. Picture tests read pixels back with point, or
 * grab the widget where the screen differs from the stored image. The last test pins down the byte
 * order of colours.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QWindow>
#include <cmath>
#include <functional>
#include <limits>

#include "platform/colour_conversion.h"
#include "platform/combo_box.h"
#include "platform/command_button.h"
#include "platform/form.h"
#include "platform/label.h"
#include "platform/picture_box.h"
#include "platform/scroll_bar.h"
#include "platform/text_box.h"
#include "printed_text.h"

namespace {

using platform::ColourValue;

// A bare form for exercising one control at a time.
class ControlTest : public ::testing::Test {
protected:
    // Each test gets a fresh form. The controls are locals of the test body, so they are destroyed
    // before the form they sit on.
    platform::Form form{490, 392};
};

TEST_F(ControlTest, PressRunsTheClickAtOnceNestedAndAlsoWhenHidden) {
    platform::CommandButton outer(form), inner(form);
    inner.setVisible(false);
    // x = 600 lies outside the 490 wide form, so the press can depend neither on the button being
    // visible nor on its place.
    inner.move(600, 0);
    std::vector<std::string> order;
    inner.onClick = [&] { order.push_back("inner"); };
    outer.onClick = [&] {
        order.push_back("outer before");
        inner.press();
        order.push_back("outer after");
    };
    outer.press();
    // "inner" stands between the two outer entries only if press runs the handler before it
    // returns; a queued click would come last or not at all.
    EXPECT_EQ(order, (std::vector<std::string>{"outer before", "inner", "outer after"}));
}

TEST_F(ControlTest, UserClickOnAButtonRunsItsHandler) {
    platform::CommandButton button(form);
    button.setGeometry(10, 10, 80, 20);
    int clicks = 0;
    button.onClick = [&] { ++clicks; };
    QTest::mouseClick(button.widget(), Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
}

// The click handler asks which modifiers the click was made with; a nested press holds none,
// and the outer click gets its own back.
TEST_F(ControlTest, AClickTellsItsHandlerWhetherShiftOrCtrlWasHeld) {
    platform::CommandButton button(form), inner(form);
    button.setGeometry(10, 10, 80, 20);
    struct Seen {
        bool shift, control, innerShift, innerControl, afterShift, afterControl;
    } seen{};
    // The inner button is pressed from within the outer click, so its answers are taken while the
    // user's modifiers are still held for the outer one.
    inner.onClick = [&] {
        seen.innerShift = inner.clickedWithShift();
        seen.innerControl = inner.clickedWithControl();
    };
    button.onClick = [&] {
        seen.shift = button.clickedWithShift();
        seen.control = button.clickedWithControl();
        inner.press();
        // Asked again after the nested press, which must not have wiped or replaced the outer
        // click's modifiers.
        seen.afterShift = button.clickedWithShift();
        seen.afterControl = button.clickedWithControl();
    };
    const struct {
        const char* name;
        Qt::KeyboardModifiers held;
        bool shift, control;
    } rows[] = {
        {"plain", Qt::NoModifier, false, false},
        {"Shift", Qt::ShiftModifier, true, false},
        {"Ctrl", Qt::ControlModifier, false, true},
        {"Ctrl+Shift", Qt::ControlModifier | Qt::ShiftModifier, true, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Everything starts as true, so a handler that does not run is noticed: the inner fields
        // are expected to be false in every row.
        seen = {true, true, true, true, true, true};
        QTest::mouseClick(button.widget(), Qt::LeftButton, row.held);
        EXPECT_EQ(seen.shift, row.shift);
        EXPECT_EQ(seen.control, row.control);
        EXPECT_FALSE(seen.innerShift || seen.innerControl) << "a press in code holds neither";
        EXPECT_EQ(seen.afterShift, row.shift);
        EXPECT_EQ(seen.afterControl, row.control);
        EXPECT_FALSE(button.clickedWithShift() || button.clickedWithControl())
            << "only while the click is handled";
    }
}

// The keys that click a focused button tell its handler the modifiers they were pressed with,
// as a mouse click does. Space clicks as it is let go, with the modifiers held when it went down;
// Enter and the keypad's Enter click at once. A key that repeats while held clicks once.
TEST_F(ControlTest, KeysOnAFocusedButtonClickItWithTheModifiersTheyArePressedWith) {
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.widget()));
    platform::CommandButton button(form);
    button.setGeometry(10, 10, 80, 20);
    struct Clicked {
        bool shift, control;
        // Lets the recorded clicks be compared as whole vectors, count and modifiers together.
        bool operator==(const Clicked&) const = default;
    };
    std::vector<Clicked> clicks;
    button.onClick = [&] {
        clicks.push_back({button.clickedWithShift(), button.clickedWithControl()});
    };
    QWidget* widget = button.widget();
    const Qt::KeyboardModifiers shift = Qt::ShiftModifier, ctrl = Qt::ControlModifier;
    const struct {
        const char* name;
        std::function<void(Qt::KeyboardModifiers)> type;
    } keys[] = {
        {"Space", [&](auto held) { QTest::keyClick(widget, Qt::Key_Space, held); }},
        {"Space, the modifiers let go first",
         [&](auto held) {
             QTest::keyPress(widget, Qt::Key_Space, held);
             // The release carries no modifiers, yet the row's modifiers are still expected, so
             // they must have been remembered from the press.
             QTest::keyRelease(widget, Qt::Key_Space, Qt::NoModifier);
         }},
        {"Return", [&](auto held) { QTest::keyClick(widget, Qt::Key_Return, held); }},
        {"keypad Enter",
         [&](auto held) { QTest::keyClick(widget, Qt::Key_Enter, held | Qt::KeypadModifier); }},
        {"Return held until it repeats",
         [&](auto held) {
             QTest::keyPress(widget, Qt::Key_Return, held);
             // The last argument marks the event as an auto-repeat, as the system sends for a held
             // key. It goes straight to the widget, between the press and the release.
             QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, held, QString(), true);
             QApplication::sendEvent(widget, &repeat);
             QTest::keyRelease(widget, Qt::Key_Return, held);
         }},
    };
    const struct {
        const char* name;
        Qt::KeyboardModifiers held;
        Clicked clicked;
    } modifiers[] = {
        {"plain", Qt::NoModifier, {false, false}},
        {"Shift", shift, {true, false}},
        {"Ctrl", ctrl, {false, true}},
        {"Ctrl+Shift", ctrl | shift, {true, true}},
    };
    for (const auto& key : keys) {
        for (const auto& row : modifiers) {
            // Every key is tried with every set of modifiers, so the trace names both.
            SCOPED_TRACE(std::string(key.name) + " " + row.name);
            widget->setFocus();
            clicks.clear();
            key.type(row.held);
            // One element exactly: a missing click, a second click from the repeat or the release,
            // and wrong modifiers all fail here.
            EXPECT_EQ(clicks, std::vector<Clicked>{row.clicked});
            EXPECT_FALSE(button.clickedWithShift() || button.clickedWithControl());
        }
    }
}

TEST_F(ControlTest, LabelChangeRunsOnlyWhenTheCaptionReallyChanges) {
    platform::Label label(form);
    int changes = 0;
    label.onChange = [&] { ++changes; };
    label.setCaption("1");
    label.setCaption("1");
    label.setCaption("-1");
    label.setCaption("");
    label.setCaption("");
    // The five calls make three changes: to "1", to "-1" and to the empty caption. The second "1"
    // and the second empty caption repeat what is already there.
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(label.caption(), "");
}

TEST_F(ControlTest, ComboClickRunsOnUserChoiceOnlyNotWhenCodeSetsTheText) {
    platform::ComboBox combo(form, true);
    combo.setGeometry(10, 10, 113, 20);
    int clicks = 0;
    combo.onClick = [&] { ++clicks; };
    // The list sorts without regard to case: by character codes the capitals would come first, as
    // Pear, Quince, apple, fig. Each item is inserted at its sorted place, so newIndex is checked
    // at once, before the next insertion shifts it.
    for (const char* name : {"Pear", "apple", "Quince", "fig"}) {
        const int index = combo.addItem(name);
        EXPECT_EQ(combo.newIndex(), index);
        combo.setItemData(index, static_cast<long>(name[0]));
    }
    EXPECT_EQ(combo.list(0), "apple");
    EXPECT_EQ(combo.list(1), "fig");
    EXPECT_EQ(combo.list(2), "Pear");
    EXPECT_EQ(combo.list(3), "Quince");
    // The data moves with its item: Pear is added at 0, then apple and fig push it to 2, and its
    // 'P' must go along.
    EXPECT_EQ(combo.itemData(2), 'P');

    // "fig" is item 1, but text set by code does not look it up: the list index stays -1 and no
    // click runs.
    combo.setText("fig");
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(combo.listIndex(), -1);
    EXPECT_EQ(combo.text(), "fig");

    auto* qt = static_cast<QComboBox*>(combo.widget());
    // Raises the signal Qt sends when the user picks an item. Raising it does not move Qt's own
    // current index, so the control has to take the choice from the signal.
    emit qt->activated(2);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(combo.listIndex(), 2);
    EXPECT_EQ(combo.text(), "Pear");

    // Typing into the box shows the text, chooses nothing and runs nothing.
    QTest::keyClicks(qt->lineEdit(), "x");
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(combo.listIndex(), -1);
}

TEST_F(ControlTest, UnsortedComboKeepsTheOrderAdded) {
    platform::ComboBox combo(form, false);
    for (const char* item : {"b", "a", "c"}) combo.addItem(item);
    EXPECT_EQ(combo.list(0), "b");
    EXPECT_EQ(combo.list(1), "a");
    // The last item added, "c", is at index 2, the end of the list.
    EXPECT_EQ(combo.newIndex(), 2);
}

TEST_F(ControlTest, ScrollBarWithMaximumBelowMinimumRunsFromMinimumToMaximum) {
    platform::ScrollBar bar(form, platform::Orientation::Horizontal);
    bar.setGeometry(0, 0, 196, 17);
    std::vector<int> changes;
    bar.onChange = [&] { changes.push_back(bar.value()); };
    // The order of the two calls matters to the count: after the minimum alone the value 0 is
    // still in range, and only the new maximum pushes it to -16, the nearest end. So one change is
    // raised, not two.
    bar.setMin(-16);
    bar.setMax(-116);  // an image narrower than its window
    EXPECT_EQ(bar.value(), -16);
    EXPECT_EQ(changes, (std::vector<int>{-16}));  // 0 was moved into the new range

    auto* qt = static_cast<QScrollBar*>(bar.widget());
    EXPECT_EQ(qt->value(), qt->minimum());  // the minimum is at the left end
    // Qt's bar cannot run downwards, so it counts the distance from the minimum: its maximum is
    // 100 here, which reads as -16 - 100 = -116.
    qt->setValue(qt->maximum());            // the user moves the thumb to the right end
    EXPECT_EQ(bar.value(), -116);
    EXPECT_EQ(changes.back(), -116);

    bar.setValue(-50);
    // The distance from -16 to -50 is 34.
    EXPECT_EQ(qt->value(), 34);
    const std::size_t changesBefore = changes.size();
    bar.setMax(-200);  // a new range that holds the value keeps it and raises nothing
    EXPECT_EQ(bar.value(), -50);
    EXPECT_EQ(changes.size(), changesBefore);
    // The position is counted from the minimum, so moving the maximum leaves it at 34.
    EXPECT_EQ(qt->value(), 34);

    // The range is now -16 to -40, and -50 lies beyond its end, so the value moves to -40 and the
    // change is raised.
    bar.setMax(-40);
    EXPECT_EQ(bar.value(), -40);
    EXPECT_EQ(changes.back(), -40);
}

TEST_F(ControlTest, ScrollBarRaisesScrollWhileTheThumbIsDragged) {
    platform::ScrollBar bar(form, platform::Orientation::Vertical);
    bar.setGeometry(0, 0, 17, 185);
    bar.setMax(500);
    int changes = 0, scrolls = 0;
    bar.onChange = [&] { ++changes; };
    bar.onScroll = [&] { ++scrolls; };
    auto* qt = static_cast<QScrollBar*>(bar.widget());
    // Stands for the user taking hold of the thumb: until it is let go, each new position raises a
    // scroll, and the single change comes with the release.
    qt->setSliderDown(true);
    qt->setSliderPosition(100);
    qt->setSliderPosition(200);
    qt->setSliderDown(false);
    EXPECT_EQ(scrolls, 2);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(bar.value(), 200);
}

TEST_F(ControlTest, PixelReadOutsideThePictureGivesNoColour) {
    platform::PictureBox picture(form, true);
    // The border takes one pixel on each side, so the drawing area is 209 x 79 and its last pixel
    // is 208, 78.
    picture.setGeometry(0, 0, 211, 81);
    picture.setBackColor(engine::ColourValue(0x123456));
    EXPECT_EQ(picture.point(0, 0), engine::ColourValue(0x123456));
    EXPECT_EQ(picture.point(208, 78), engine::ColourValue(0x123456));
    // Just outside each edge, then values no int can hold. -0.5 must be rounded down, since
    // cutting off the fraction would make it row 0; 1e300 and not-a-number have to be ruled out
    // before any conversion to int, which is undefined for them.
    for (auto [x, y] : {std::pair{-1.0, 0.0},
                        {0.0, -0.5},
                        {209.0, 0.0},
                        {0.0, 79.0},
                        {1e300, 5.0},
                        {-1e300, 5.0},
                        {std::nan(""), 1.0}})
        EXPECT_EQ(picture.point(x, y), std::nullopt) << x << "," << y;
}

TEST_F(ControlTest, UserScaledPictureKeepsOnePixelPerColumnAndShowsWhatAPickReads) {
    platform::PictureBox bar(form, true);
    bar.setGeometry(16, 232, 209, 17);
    // The drawing area is 207 x 15 pixels, but the picture keeps 256 columns, so neighbouring
    // columns can share a screen pixel without being lost to a pixel read.
    bar.setUserScale(255, 15, 256, 15);
    // Every column has its own colour, so a read that is off by one column fails.
    for (int x = 0; x <= 255; ++x) bar.verticalLine(x, 0, 15, engine::MakeColour(x, 0, 255 - x));
    for (int x = 0; x <= 255; ++x) ASSERT_EQ(bar.point(x, 14.9), engine::MakeColour(x, 0, 255 - x));
    EXPECT_EQ(bar.point(256, 0), std::nullopt);

    std::vector<double> xs;
    bar.onMouseDown = [&](int, int, double x, double) { xs.push_back(x); };
    form.show();
    const QImage shown = bar.clientWidget()->grab().toImage();
    for (int px : {0, 1, 100, 206}) {
        QTest::mousePress(bar.clientWidget(), Qt::LeftButton, {}, QPoint(px, 7));
        QTest::mouseRelease(bar.clientWidget(), Qt::LeftButton, {}, QPoint(px, 7));
        ASSERT_FALSE(xs.empty());
        // The x reported is in user units, 255 across 207 pixels. For pixel 100 it must lie from
        // about 123.2 to below 124.4 to come back as 100.
        EXPECT_EQ(static_cast<int>(std::floor(xs.back() * 207.0 / 255.0)), px)
            << "inside the pixel";
        // The colour read at the reported x must be the one on the screen there, though several
        // columns may compete for the pixel.
        EXPECT_EQ(platform::FromQRgb(shown.pixel(px, 7)), bar.point(xs.back(), 7)) << px;
    }
}

TEST_F(ControlTest, BoxesAndLinesCoverTheirColumns) {
    platform::PictureBox strip(form, true);
    strip.setGeometry(0, 0, 209, 17);
    // 413 columns on 207 screen pixels: the checks below read the stored columns, which are finer
    // than the screen.
    strip.setUserScale(413, 15, 413, 15);
    // A box includes both its ends, so 5 to 5 is one column wide. Its last row, 15, lies below the
    // picture and is cut off.
    strip.fillBox(5, 0, 5, 15, engine::ColourValue(0x0000FF));
    for (int y = 0; y < 15; ++y) EXPECT_EQ(strip.point(5, y), engine::ColourValue(0x0000FF));
    EXPECT_EQ(strip.point(4, 3), engine::kWhite);
    EXPECT_EQ(strip.point(6, 3), engine::kWhite);
    strip.verticalLine(9, 2, 10, engine::ColourValue(0x00FF00));  // the end point is not drawn
    EXPECT_EQ(strip.point(9, 2), engine::ColourValue(0x00FF00));
    EXPECT_EQ(strip.point(9, 9), engine::ColourValue(0x00FF00));
    EXPECT_EQ(strip.point(9, 10), engine::kWhite);
    EXPECT_EQ(strip.point(9, 1), engine::kWhite);
}

// Rows of one picture can be drawn in another order: the column shown where two share a pixel is
// chosen row by row, not once for all the rows.
TEST_F(ControlTest, SharedPixelShowsTheColumnDrawnLastInEachRow) {
    platform::PictureBox strip(form, false);
    strip.setGeometry(0, 0, 207, 15);
    strip.setUserScale(413, 15, 413, 15);  // columns 0 and 1 fall on screen pixel 0
    const ColourValue red = engine::MakeColour(255, 0, 0), green = engine::MakeColour(0, 255, 0),
                      blue = engine::MakeColour(0, 0, 255);
    // Red lies under both later boxes and must not show: green covers pixel 0 in all rows, then
    // blue takes rows 0 to 4, its end row included.
    strip.fillBox(0, 0, 0, 14, red);
    strip.fillBox(1, 0, 1, 14, green);
    strip.fillBox(0, 0, 0, 4, blue);  // column 0 again, in the top rows only
    form.show();
    const QImage shown = strip.clientWidget()->grab().toImage();
    for (int y = 0; y < 15; ++y)
        EXPECT_EQ(platform::FromQRgb(shown.pixel(0, y)), y <= 4 ? blue : green) << "row " << y;
}

// The clipping stands between a bad coordinate and memory outside the image (which the
// sanitizer build would report): every pixel but the expected ones stays as it was.
TEST_F(ControlTest, VerticalLinesDrawOnlyWhatLiesInsideTheImage) {
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    const double noNumber = std::nan("");
    struct Row {
        const char* name;
        double x, y1, y2;
        int column, top, end;  // the rows [top, end) of the column are drawn
    };
    // A line covers its start row but not its end row, in either direction: from 4 up to 1 it
    // draws 4, 3 and 2, hence [2, 5). Fractions are rounded down, so 0.5 to 2.9 draws rows 0 and
    // 1. Column -1 matches no pixel and stands for nothing drawn.
    const Row rows[] = {
        {"down, the end row not drawn", 3, 1, 4, 3, 1, 4},
        {"up, the end row not drawn", 3, 4, 1, 3, 2, 5},
        {"a fractional column and rows", 4.7, 0.5, 2.9, 4, 0, 2},
        {"far beyond both edges", 2, -1e9, 1e9, 2, 0, 6},
        {"far beyond both edges, upwards", 2, 1e9, -1e9, 2, 0, 6},
        {"infinitely long", 1, -kInfinity, kInfinity, 1, 0, 6},
        {"the last column", 7, 0, 6, 7, 0, 6},
        {"left of the image", -0.5, 0, 6, -1, 0, 0},
        {"right of the image", 8, 0, 6, -1, 0, 0},
        {"far right of the image", 1e300, 0, 6, -1, 0, 0},
        {"no column", noNumber, 0, 6, -1, 0, 0},
        {"no start row", 3, noNumber, 6, -1, 0, 0},
        {"above the image", 3, -9, -1, -1, 0, 0},
        {"below the image", 3, 6, 1e12, -1, 0, 0},
    };
    const ColourValue white = engine::kWhite, red(0x0000FF);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A new picture for each row, so that no pixel of an earlier line can pass for one of this
        // line.
        platform::PictureBox picture(form, false);
        picture.setGeometry(0, 0, 8, 6);
        picture.setBackColor(white);
        picture.verticalLine(row.x, row.y1, row.y2, red);
        for (int y = 0; y < 6; ++y) {
            for (int x = 0; x < 8; ++x) {
                // All 48 pixels are compared, the untouched ones with the background, so a stray
                // pixel fails as a missing one does.
                const bool drawn = x == row.column && y >= row.top && y < row.end;
                EXPECT_EQ(picture.point(x, y), drawn ? red : white) << x << "," << y;
            }
        }
    }
}

// Drawing a run of columns at once gives the pixels of one filled box per column, also where the
// run or its rows reach past the picture's edges.
TEST_F(ControlTest, ColumnsDrawnAtOnceMatchOneBoxPerColumn) {
    struct Case {
        const char* name;
        int first;
        int count;
        double y1;
        double y2;
    };
    // Columns past an edge must use up their colours: with first = -3, colours 0 to 2 fall outside
    // and column 0 gets colour 3. From 17, eight columns reach 24, but only 17 to 19 exist.
    for (const Case& c :
         {Case{"inside", 3, 5, 2, 9}, Case{"whole strip", 0, 20, 0, 15},
          Case{"past the left edge", -3, 6, 0, 15}, Case{"past the right edge", 17, 8, 4, 4},
          Case{"rows upside down and clipped", 5, 4, 30, -2},
          Case{"wholly outside", 25, 3, 0, 15}}) {
        platform::PictureBox boxes(form, true), columns(form, true);
        for (platform::PictureBox* p : {&boxes, &columns}) {
            p->setGeometry(0, 0, 22, 17);
            // The border leaves 20 x 15 pixels and the scale is the same, so one column is one
            // pixel.
            p->setUserScale(20, 15, 20, 15);
        }
        std::vector<ColourValue> colours;
        // The red part differs from column to column, so shifted or swapped colours show up in the
        // comparison.
        for (int i = 0; i < c.count; ++i) colours.push_back(engine::MakeColour(10 * i, 200, 7));
        for (int i = 0; i < c.count; ++i)
            boxes.fillBox(c.first + i, c.y1, c.first + i, c.y2, colours[i]);
        columns.fillColumns(c.first, c.y1, c.y2, colours);
        EXPECT_EQ(columns.image().toQImage(), boxes.image().toQImage()) << c.name;
    }
}

TEST_F(ControlTest, MouseMovesAndReleaseReachThePressedPictureAlsoOutsideIt) {
    platform::PictureBox picture(form, true);
    picture.setGeometry(16, 16, 211, 81);
    std::vector<std::string> events;
    // Makes a handler that notes the kind, the button and the whole-number position as one string,
    // such as "down 2 10,5", where 2 is the right button.
    const auto record = [&](const char* kind) {
        return [&events, kind](int button, int, double x, double y) {
            events.push_back(std::string(kind) + " " + std::to_string(button) + " " +
                             std::to_string(static_cast<int>(x)) + "," +
                             std::to_string(static_cast<int>(y)));
        };
    };
    picture.onMouseDown = record("down");
    picture.onMouseMove = record("move");
    picture.onMouseUp = record("up");
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.widget()));
    // The events go to the window, not to the picture, so that Qt itself decides who receives
    // them: the pressed picture must keep getting them outside its own area.
    QWindow* window = form.widget()->windowHandle();
    // Window coordinates: the drawing area starts one border pixel inside the box.
    QTest::mousePress(window, Qt::RightButton, {}, QPoint(17 + 10, 17 + 5));
    QTest::mouseMove(window, QPoint(300, 200));
    QTest::mouseMove(window, QPoint(17 + 20, 17 + 6));
    QTest::mouseRelease(window, Qt::RightButton, {}, QPoint(400, 300));
    // The search for the moves starts at the press, so a move reported earlier cannot satisfy it.
    const auto down = std::find(events.begin(), events.end(), "down 2 10,5");
    ASSERT_NE(down, events.end());
    // Positions stay relative to the drawing area even far outside it: 300 - 17 = 283 and 200 - 17
    // = 183.
    EXPECT_NE(std::find(down, events.end(), "move 2 283,183"), events.end());
    EXPECT_NE(std::find(down, events.end(), "move 2 20,6"), events.end());
    EXPECT_EQ(events.back(), "up 2 383,283");
}

TEST_F(ControlTest, TextOutputMovesThePrintPosition) {
    platform::PictureBox picture(form, false);
    picture.setGeometry(0, 0, 193, 185);
    picture.setBackColor(engine::kBlack);
    picture.setForeColor(engine::ColourValue(0x0000FF));
    picture.setDrawingFont({"Liberation Sans", 28, true, false});
    const int width = platform_test::TextWidth(picture, "W");
    EXPECT_GT(width, 10);
    EXPECT_GT(picture.textHeight(), 20);
    platform_test::Print(picture, "W");
    EXPECT_EQ(picture.currentX(), width);
    // Printing moves only x, by the width of the text; the line changes with NewLine, which also
    // returns x to 0.
    EXPECT_EQ(picture.currentY(), 0);
    int red = 0;
    // Counts pixels of exactly the text colour; edge pixels blended with the black background do
    // not match.
    for (int y = 0; y < picture.textHeight(); ++y)
        for (int x = 0; x < width; ++x) red += picture.point(x, y) == engine::ColourValue(0x0000FF);
    EXPECT_GT(red, 20);
    platform_test::NewLine(picture);
    EXPECT_EQ(picture.currentX(), 0);
    EXPECT_EQ(picture.currentY(), picture.textHeight());
    // Clearing paints the background over the text and also takes the print position back to the
    // top.
    picture.clear();
    EXPECT_EQ(picture.currentY(), 0);
    EXPECT_EQ(picture.point(width / 2, picture.textHeight() / 2), engine::kBlack);
}

TEST_F(ControlTest, PictureGrowsWithTheBackgroundAndKeepsItsDrawing) {
    platform::PictureBox picture(form, false);
    picture.setGeometry(0, 0, 193, 185);
    picture.setBackColor(engine::ColourValue(0x010203));
    picture.fillBox(0, 0, 192, 184, engine::ColourValue(0x0000FF));
    // Rows 0 to 184 existed before and keep the box; rows 185 to 399 are new and take the
    // background colour.
    picture.resize(193, 400);
    EXPECT_EQ(picture.point(100, 184), engine::ColourValue(0x0000FF));
    EXPECT_EQ(picture.point(100, 185), engine::ColourValue(0x010203));
    EXPECT_EQ(picture.point(100, 399), engine::ColourValue(0x010203));
    EXPECT_EQ(picture.image().height(), 400);
}

// The image handed out shares the picture's pixels until the next drawing, which must not reach
// it: every way of drawing is tried on a picture handed out before it.
TEST_F(ControlTest, AnImageHandedOutStaysAsItWasWhateverIsDrawnAfter) {
    // The picture starts blue all over and every drawing uses the other colour, as fill, text or
    // background, so each one changes pixels if it works at all.
    const engine::ColourValue blue(0xFF0000), back(0x010203);
    struct Drawing {
        const char* name;
        std::function<void(platform::PictureBox&)> draw;
    };
    const Drawing drawings[] = {
        {"a box", [&](platform::PictureBox& p) { p.fillBox(0, 0, 9, 9, back); }},
        {"a line", [&](platform::PictureBox& p) { p.verticalLine(5, 0, 20, back); }},
        {"columns",
         [&](platform::PictureBox& p) {
             const std::vector<engine::ColourValue> colours(20, back);
             p.fillColumns(0, 0, 19, colours);
         }},
        {"a text", [](platform::PictureBox& p) { platform_test::Print(p, "WWWW"); }},
        {"clearing", [](platform::PictureBox& p) { p.clear(); }},
        {"a new size", [](platform::PictureBox& p) { p.resize(40, 40); }},
    };
    for (const Drawing& drawing : drawings) {
        SCOPED_TRACE(drawing.name);
        platform::PictureBox picture(form, false);
        picture.setGeometry(0, 0, 20, 20);
        picture.setBackColor(back);
        picture.setForeColor(back);
        picture.fillBox(0, 0, 19, 19, blue);
        const platform::Bitmap handedOut = picture.image();
        drawing.draw(picture);
        // Without this check a drawing that did nothing would pass, since the image handed out
        // would then be unchanged for the wrong reason.
        EXPECT_FALSE(picture.image().toQImage() == handedOut.toQImage()) << "nothing was drawn";
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 20; ++x) ASSERT_EQ(handedOut.pixel(x, y), blue) << x << ", " << y;
    }
}

TEST_F(ControlTest, TextBoxReadsLinesWithCarriageReturnAndLineFeed) {
    platform::TextBox box(form, true);
    box.setGeometry(0, 0, 225, 97);
    box.setText("one\r\ntwo");
    EXPECT_EQ(box.text(), "one\r\ntwo");
    // The line end counts as one position when selecting, though it reads back as two characters:
    // three positions from 2 are "e", the line end and "t".
    box.select(2, 3);
    EXPECT_EQ(box.selectedText(), "e\r\nt");
    // Text set by code reads back exactly, lone line ends included.
    box.setText("a\rb\nc");
    EXPECT_EQ(box.text(), "a\rb\nc");
    // After the user types, the box's own lines are read.
    QTest::keyClick(box.plainTextEdit(), Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(box.plainTextEdit(), "!");
    EXPECT_EQ(box.text().back(), '!');
    EXPECT_EQ(box.text().find('\r') != std::string::npos, true);
}

TEST_F(ControlTest, ReplacingTheTextCanBeUndone) {
    platform::TextBox box(form, true);
    box.setText("typed by hand");
    box.setText("");
    EXPECT_EQ(box.text(), "");
    // One undo must bring back the whole text. QPlainTextEdit's own setPlainText clears the undo
    // history, so setText has to replace the text as an edit.
    box.plainTextEdit()->undo();
    EXPECT_EQ(box.text(), "typed by hand");
}

TEST(ColourConversion, RedIsTheLowByteOfAColourValue) {
    EXPECT_EQ(platform::ToQRgb(engine::ColourValue(0x0000FF)), qRgb(255, 0, 0));
    EXPECT_EQ(platform::ToQRgb(engine::ColourValue(0xFF0000)), qRgb(0, 0, 255));
    // 18 + 52 * 256 + 86 * 65536 = 5649426: red in the low byte, then green, then blue, the
    // reverse of Qt's order.
    EXPECT_EQ(platform::FromQRgb(qRgb(18, 52, 86)), engine::ColourValue(5649426));
}

}  // namespace
