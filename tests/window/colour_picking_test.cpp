/*
 * Drives the shown window with mouse events and button presses to check how colours are picked and
 * how the blend between two colours is drawn. A pick lands in Picture3's background and in two hex
 * captions; one from the palette or the blend bar also redraws the tint strip in Picture2.
 * Expected colours come from the engine's functions, from drawn columns read back, or from a grab
 * of the picture on screen. Label7 and Label9 expose the flags that keep a drag alive.
 */
#include <QTest>
#include <QWindow>
#include <cmath>

#include "engine/blend.h"
#include "engine/palette.h"
#include "engine/tint_strip.h"
#include "platform/colour_conversion.h"
#include "window/appearance.h"
#include "window_fixture.h"

namespace window_test {
namespace {

using engine::ColourValue;
using engine::MakeColour;

// Drives the shown window with real mouse events, which the platform routes like a user's:
// after a press, moves and the release go to the pressed picture even outside it.
class PickingTest : public ShownWindowTest {
protected:
    // A point of a picture's drawing area in window coordinates.
    QPoint at(const platform::PictureBox& picture, int px, int py) const {
        // Events are sent to the window as a whole, so a picture's own coordinates have to be
        // mapped first.
        return picture.clientWidget()->mapTo(window->form.widget(), QPoint(px, py));
    }
    void press(QPoint p, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mousePress(qwindow, button, {}, p);
        // Remembered so that release() lets go of the same button, whichever one the test pressed.
        held = button;
    }
    void moveTo(QPoint p) { QTest::mouseMove(qwindow, p); }
    void release(QPoint p) { QTest::mouseRelease(qwindow, held, {}, p); }
    void click(QPoint p, Qt::MouseButton button = Qt::LeftButton) {
        press(p, button);
        release(p);
    }

    ColourValue picked() const { return window->Picture3.backColor(); }
    // Reads the strip back by its own columns, not by screen pixels, so columns that a neighbour
    // hides on screen are included.
    std::vector<ColourValue> strip() const {
        std::vector<ColourValue> columns;
        for (int x = 0; x < engine::kTintColumns; ++x)
            columns.push_back(window->Picture2.point(x, window::kSamplingRow).value());
        return columns;
    }
    std::vector<ColourValue> bar() const {
        std::vector<ColourValue> columns;
        for (int x = 0; x < engine::kBlendColumns; ++x)
            columns.push_back(window->Picture12.point(x, window::kSamplingRow).value());
        return columns;
    }
    // The columns drawn on a pixel of the 207-pixel drawing area: those whose left edge lies on it.
    static std::vector<int> ColumnsOnPixel(int px, int columns, double scaleWidth) {
        // A column's left edge is x * 207 / scaleWidth, rounded down. At a width of 255, pixel 0
        // holds columns 0 and 1 (0 and 0.81) and pixel 1 only column 2 (1.62). Columns are
        // narrower than a pixel at 255 and at 413, so no pixel from 0 to 206 comes out empty,
        // which the callers' back() and front() rely on.
        std::vector<int> on;
        for (int x = 0; x < columns; ++x)
            if (static_cast<int>(std::floor(x * 207.0 / scaleWidth)) == px) on.push_back(x);
        return on;
    }
    // The bar is drawn from column 0 up; the strip from its middle outwards, the lighter half
    // first. Where columns share a pixel the one drawn last shows.
    static int BarColumnShownAt(int px) {
        return ColumnsOnPixel(px, engine::kBlendColumns, 255).back();
    }
    static int StripColumnShownAt(int px) {
        const std::vector<int> on = ColumnsOnPixel(px, engine::kTintColumns, 413);
        // A darker column covers the lighter ones, and the highest is drawn last. Among lighter
        // ones alone the lowest is drawn last: pixel 102 holds 204 and 205 and shows 204, while
        // pixel 120 holds 240 and 241 and shows 241.
        return on.back() > engine::kLastLighterColumn ? on.back() : on.front();
    }
    static std::vector<ColourValue> stripOf(ColourValue colour) {
        const engine::TintStrip s = engine::TintStripColours(colour);
        return {s.begin(), s.end()};
    }
    void expectShowsPick(ColourValue colour) {
        EXPECT_EQ(picked(), colour);
        // Red is the lowest byte of a colour value, so pure red is FF in the raw hex but FF0000 in
        // the hex text, which runs red, green, blue.
        EXPECT_EQ(window->Label1.caption(), engine::ToRawHex(colour));
        EXPECT_EQ(window->Label6.caption(), engine::ToHexText(colour));
    }

    Qt::MouseButton held = Qt::LeftButton;
};

TEST_F(PickingTest, DragAcrossThePalettePicksRebuildsTheStripAndShowsTheHex) {
    press(at(window->Picture1, 10, 5));
    expectShowsPick(engine::PalettePixel(10, 5));
    EXPECT_EQ(strip(), stripOf(engine::PalettePixel(10, 5)));
    // The flag reads 1 while the button is down on the palette and -1 after the release; moves
    // pick only in between.
    EXPECT_EQ(window->Label9.caption(), "1");

    for (auto [x, y] : {std::pair{60, 30}, {150, 70}, {208, 78}}) {
        moveTo(at(window->Picture1, x, y));
        expectShowsPick(engine::PalettePixel(x, y));
        EXPECT_EQ(strip(), stripOf(engine::PalettePixel(x, y)));
    }
    release(at(window->Picture1, 208, 78));
    EXPECT_EQ(window->Label9.caption(), "-1");

    // With no button held a move picks nothing.
    moveTo(at(window->Picture1, 0, 0));
    EXPECT_EQ(picked(), engine::PalettePixel(208, 78));
}

TEST_F(PickingTest, DragOutOfThePaletteAndBackKeepsPickingWithoutAMessage) {
    press(at(window->Picture1, 100, 40));
    moveTo(QPoint(400, 300));  // over the text box, far outside the palette
    moveTo(QPoint(5, 5));      // over the window's margin
    // Points outside the palette leave the last pick and its strip as they were, and the drag
    // stays alive.
    expectShowsPick(engine::PalettePixel(100, 40));
    EXPECT_EQ(strip(), stripOf(engine::PalettePixel(100, 40)));
    moveTo(at(window->Picture1, 20, 60));
    expectShowsPick(engine::PalettePixel(20, 60));
    release(QPoint(400, 300));
    EXPECT_TRUE(messageBox.shown.empty());
}

TEST_F(PickingTest, EveryMouseButtonPicks) {
    for (auto [button, x] : {std::pair{Qt::RightButton, 30}, {Qt::MiddleButton, 90}}) {
        click(at(window->Picture1, x, 40), button);
        expectShowsPick(engine::PalettePixel(x, 40));
    }
}

TEST_F(PickingTest, StripPicksWithoutRebuildingUntilTheSwatchIsClicked) {
    click(at(window->Picture1, 100, 40));
    // Kept to show that picks from the strip leave it alone: a rebuild would change the colours
    // under the pointer in the middle of a drag.
    const std::vector<ColourValue> built = strip();

    // The strip's pixel under the pointer is the colour a pick there returns.
    const QImage shown = window->Picture2.clientWidget()->grab().toImage();
    press(at(window->Picture2, 3, 7));
    expectShowsPick(platform::FromQRgb(shown.pixel(3, 7)));
    for (int px : {50, 120, 206}) {
        moveTo(at(window->Picture2, px, 7));
        expectShowsPick(platform::FromQRgb(shown.pixel(px, 7)));
        EXPECT_EQ(picked(), built.at(static_cast<std::size_t>(StripColumnShownAt(px))));
    }
    release(at(window->Picture2, 206, 7));
    EXPECT_EQ(strip(), built);
    EXPECT_EQ(window->Label7.caption(), "0");

    click(at(window->Picture3, 40, 10));
    EXPECT_EQ(strip(), stripOf(picked()));
}

TEST_F(PickingTest, BlendBarPicksItsColumnAndRebuildsTheStrip) {
    window->Picture10.setBackColor(engine::kBlack);
    window->Command15.press();  // black to white
    press(at(window->Picture12, 100, 7));
    // Only column 124 starts on pixel 100, at 124 * 207 / 255 = 100.66; column 123 starts at 99.85
    // and 125 at 101.47. The pick is therefore (124, 124, 124).
    const int column = BarColumnShownAt(100);
    expectShowsPick(MakeColour(column, column, column));
    EXPECT_EQ(strip(), stripOf(picked()));
    EXPECT_EQ(window->Label7.caption(), "1");
    moveTo(QPoint(480, 380));  // outside: nothing changes
    expectShowsPick(MakeColour(column, column, column));
    release(QPoint(480, 380));
    EXPECT_EQ(window->Label7.caption(), "0");
}

// Every pixel showed the lowest of the columns that share it, so the darkest strip column and bar
// column 254 could never be seen or picked.
TEST_F(PickingTest, APixelSharedByColumnsShowsAndPicksTheOneDrawnLast) {
    struct Case {
        const char* name;
        const platform::PictureBox& picture;
        int px;
        int column;
    };
    window->Picture10.setBackColor(engine::kBlack);
    window->Command15.press();  // column x of the bar is (x, x, x)
    window->Picture3.setBackColor(MakeColour(100, 150, 200));
    window->Command2.press();
    // Read before any click, because a pick from the bar redraws the strip. The bar is entry 0 and
    // the strip entry 1, as the lookup below expects.
    const std::vector<ColourValue> columns[] = {bar(), strip()};
    // The columns are written out, so they check the helpers too: bar pixel 103 holds 127 (103.09)
    // and 128 (103.91) and shows 128.
    const Case cases[] = {
        {"bar: first pixel", window->Picture12, 0, 1},
        {"bar: middle", window->Picture12, 103, 128},
        {"bar: last pixel", window->Picture12, 206, 254},
        {"strip: lightest pixel", window->Picture2, 0, 0},
        {"strip: lighter half", window->Picture2, 102, 204},
        {"strip: darker half", window->Picture2, 120, 241},
        {"strip: darkest pixel", window->Picture2, 206, 412},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const bool isBar = &c.picture == &window->Picture12;
        ASSERT_EQ(c.column, isBar ? BarColumnShownAt(c.px) : StripColumnShownAt(c.px));
        const ColourValue colour = columns[isBar ? 0 : 1].at(static_cast<std::size_t>(c.column));
        const QImage shown = c.picture.clientWidget()->grab().toImage();
        EXPECT_EQ(platform::FromQRgb(shown.pixel(c.px, 7)), colour);
        click(at(c.picture, c.px, 7));
        EXPECT_EQ(picked(), colour);
        // The pick has replaced the colour the strip was built from. It must be put back before
        // the rebuild, or the strip would no longer match the saved columns.
        window->Picture3.setBackColor(MakeColour(100, 150, 200));
        window->Command2.press();  // a pick from the bar rebuilt the strip
    }
}

TEST_F(PickingTest, StartSwatchOnPureRedPicksRed) {
    window->Picture10.setBackColor(MakeColour(255, 0, 0));
    click(at(window->Picture10, 10, 10));
    EXPECT_EQ(picked(), ColourValue(255));
    EXPECT_EQ(window->Label1.caption(), "FF");
    EXPECT_EQ(window->Label6.caption(), "FF0000");
    EXPECT_EQ(strip(), stripOf(ColourValue(255)));
}

TEST_F(PickingTest, EndSwatchClickPicksTheEndColour) {
    window->Picture11.setBackColor(MakeColour(10, 0, 5));
    click(at(window->Picture11, 10, 10));
    expectShowsPick(MakeColour(10, 0, 5));
    EXPECT_EQ(window->Label6.caption(), "0A0005");
}

// The two sources of each flag share it, so a release on one clears the other's drag.
TEST_F(PickingTest, SharedFlagsClearEachOther) {
    // Handlers are called directly because a real release goes to the pressed picture, so mouse
    // events could not press one picture and release on another.
    window->Picture2_MouseDown(1, 0, 10, 7);
    window->Picture12_MouseUp(1, 0, 10, 7);
    // Not read again, so the checks below also need the presses on Picture12 and Picture5 to leave
    // this same colour showing.
    const ColourValue before = picked();
    window->Picture2_MouseMove(1, 0, 300, 7);
    EXPECT_EQ(picked(), before);

    window->Picture12_MouseDown(1, 0, 10, 7);
    window->Picture2_MouseUp(1, 0, 10, 7);
    window->Picture12_MouseMove(1, 0, 200, 7);
    EXPECT_EQ(picked(), before);

    window->Picture5_MouseDown(1, 0, 0, 0);
    window->Picture1_MouseUp(1, 0, 0, 0);
    EXPECT_EQ(window->Label9.caption(), "-1");
    window->Picture5_MouseMove(1, 0, 3, 3);
    window->Picture1_MouseMove(1, 0, 3, 3);
    EXPECT_EQ(picked(), before);
}

TEST_F(PickingTest, FailedPressOnThePaletteStillSetsTheFlagAndRebuildsTheStrip) {
    click(at(window->Picture1, 100, 40));
    const ColourValue before = picked();
    window->Picture2.fillBox(0, 0, 412, 15, engine::ColourValue(0x010203));  // so a rebuild shows
    // A real press could not begin outside its picture, so the handler gets the point directly.
    // The pick fails, yet the strip is drawn again from the colour picked before.
    window->Picture1_MouseDown(1, 0, -3, 500);
    EXPECT_EQ(window->Label9.caption(), "1");
    expectShowsPick(before);
    EXPECT_EQ(strip(), stripOf(before));
}

TEST_F(PickingTest, PickingTheSameColourLeavesBothTextsAlone) {
    click(at(window->Picture1, 100, 40));
    int changes = 0;
    // Attached after the first click, so only caption changes made by the second pick are counted.
    window->Label6.onChange = [&] { ++changes; };
    click(at(window->Picture1, 100, 40));
    EXPECT_EQ(changes, 0);
    expectShowsPick(engine::PalettePixel(100, 40));
}

class BlendTest : public PickingTest {
protected:
    // Command8 takes Picture3's colour as the start and Command9 takes it as the end, so the
    // colour has to be set before each press. The first press already redraws the bar, but against
    // the previous end; only after the second does it match both colours.
    void setStartAndEnd(ColourValue start, ColourValue end) {
        window->Picture3.setBackColor(start);
        window->Command8.press();
        window->Picture3.setBackColor(end);
        window->Command9.press();
    }
};

TEST_F(BlendTest, StartAndEndButtonsDrawTheBarBetweenTheTwoColours) {
    struct Case {
        const char* name;
        ColourValue start, end;
    };
    // The one-step pairs have a single level to cross over the whole bar, up or down. In the mixed
    // case red and blue fall while green rises, so each channel needs its own direction.
    const Case cases[] = {
        {"black to white", engine::kBlack, engine::kWhite},
        {"equal colours", MakeColour(40, 80, 120), MakeColour(40, 80, 120)},
        {"one step up", MakeColour(10, 10, 10), MakeColour(11, 11, 11)},
        {"one step down", MakeColour(11, 11, 11), MakeColour(10, 10, 10)},
        {"mixed directions", MakeColour(100, 0, 200), MakeColour(0, 100, 7)},
    };
    for (const Case& c : cases) {
        setStartAndEnd(c.start, c.end);
        EXPECT_EQ(window->Picture10.backColor(), c.start) << c.name;
        EXPECT_EQ(window->Picture11.backColor(), c.end) << c.name;
        const std::vector<ColourValue> columns = bar();
        EXPECT_EQ(columns.front(), c.start) << c.name;
        EXPECT_EQ(columns.back(), c.end) << c.name;
        for (int x = 0; x < engine::kBlendColumns; ++x)
            ASSERT_EQ(columns[x], engine::BlendColumnColour(c.start, c.end, x)) << c.name << x;
        // Every row of a column carries the same colour.
        for (int y = 0; y < 15; ++y) ASSERT_EQ(window->Picture12.point(128, y), columns[128]);
    }
}

// The bar is drawn before the text image is rendered again, so the text takes the new colours.
TEST_F(BlendTest, EachColourButtonDrawsTheBarAndThenRendersTheText) {
    std::vector<std::string> presses;
    // The real handlers are kept and called from the wrappers, so the buttons still do their work
    // while the order is recorded.
    const platform::Handler blend = window->Command15.onClick;
    const platform::Handler render = window->Command6.onClick;
    window->Command15.onClick = [&] {
        presses.push_back("blend");
        blend();
    };
    window->Command6.onClick = [&] {
        presses.push_back("render");
        render();
    };
    for (platform::CommandButton* button :
         {&window->Command8, &window->Command9, &window->Command14}) {
        presses.clear();
        button->press();
        EXPECT_EQ(presses, (std::vector<std::string>{"blend", "render"})) << button->caption();
    }

    // Pure green from end to end: every lit pixel of the text is green and nothing else.
    window->Picture3.setBackColor(MakeColour(0, 255, 0));
    window->Command8.press();
    // The press above rendered the text with the old end colour. Clearing that image leaves only
    // pixels rendered once both ends are green.
    window->Picture9.clear();
    window->Command9.press();
    int lit = 0;
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 60; ++x) {
            const engine::Channels c = engine::SplitChannels(*window->Picture9.point(x, y));
            if (c.green == 0) continue;
            ++lit;
            ASSERT_EQ(c.red, 0);
            ASSERT_EQ(c.blue, 0);
        }
    }
    // Without this an image with no lit pixel would pass, since the loop would have checked
    // nothing.
    EXPECT_GT(lit, 0);
}

TEST_F(BlendTest, ReverseTwiceRestoresBothColoursAndTheBar) {
    setStartAndEnd(MakeColour(200, 10, 30), MakeColour(5, 250, 90));
    const std::vector<ColourValue> original = bar();
    window->Command14.press();
    EXPECT_EQ(window->Picture10.backColor(), MakeColour(5, 250, 90));
    EXPECT_EQ(window->Picture11.backColor(), MakeColour(200, 10, 30));
    EXPECT_EQ(bar().front(), MakeColour(5, 250, 90));
    window->Command14.press();
    EXPECT_EQ(window->Picture10.backColor(), MakeColour(200, 10, 30));
    EXPECT_EQ(bar(), original);
}

TEST_F(BlendTest, BarOnScreenShowsTheColourThatAPickThereReturns) {
    setStartAndEnd(MakeColour(255, 0, 0), MakeColour(0, 0, 255));
    // One grab serves all the clicks, because a pick from the bar leaves its drawing alone. Pixels
    // 0 and 103 hold two columns each, the other four only one.
    const QImage shown = window->Picture12.clientWidget()->grab().toImage();
    for (int px : {0, 1, 57, 103, 180, 206}) {
        click(at(window->Picture12, px, 3));
        EXPECT_EQ(picked(), platform::FromQRgb(shown.pixel(px, 3))) << px;
    }
}

}  // namespace
}  // namespace window_test
