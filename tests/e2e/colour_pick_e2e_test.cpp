// Picking a colour from the palette picture with the real pointer: X11 button and motion
// events reaching the window, and the picked-colour swatch showing the result on screen.

#include <gtest/gtest.h>

#include <QPoint>
#include <cmath>

#include "e2e_fixture.h"
#include "engine/blend.h"
#include "engine/palette.h"
#include "pixel.h"
#include "support/wait.h"
#include "window_points.h"

namespace e2e {
namespace {

// The palette picture's pixel (column, row) lies at (17 + column, 17 + row) in the window.
constexpr QPoint kPaletteViolet{17 + 26, 17 + 40};  // 4000FF
constexpr QPoint kOutsideThePalette{300, 300};
constexpr QPoint kEndButton{180, 266};  // ">>"
constexpr QPoint kStartSwatch{28, 266};
constexpr QPoint kEndSwatch{212, 266};
constexpr QPoint kBlendBar{17, 233};  // top-left pixel of the bar's drawing area
constexpr int kBlendBarPixels = 207;
const Pixel kViolet = Pixel::fromHex(0x4000FF);

class ColourPick : public HuevaneE2eTest {
protected:
    // Waits until the picked-colour swatch shows `colour`; false if it never does.
    bool swatchShows(Pixel colour) {
        return support::waitUntil(
            [&] { return pixelAt(screenshot(), kPickedSwatch.x(), kPickedSwatch.y()) == colour; });
    }
};

TEST_F(ColourPick, SwatchStartsWhite) { EXPECT_TRUE(swatchShows(Pixel::fromHex(0xFFFFFF))); }

TEST_F(ColourPick, ClickOnThePaletteShowsItsColourInTheSwatch) {
    clickAt(kPaletteGreen.x(), kPaletteGreen.y());
    EXPECT_TRUE(swatchShows(kGreen));
}

TEST_F(ColourPick, RightButtonPicksLikeTheLeft) {
    clickAt(kPaletteGreen.x(), kPaletteGreen.y(), 3);
    EXPECT_TRUE(swatchShows(kGreen));
}

TEST_F(ColourPick, DragOverThePaletteEndsOnTheColourUnderTheRelease) {
    drag(kPaletteGreen, kPaletteViolet);
    EXPECT_TRUE(swatchShows(kViolet));
}

TEST_F(ColourPick, MovingWithNoButtonHeldPicksNothing) {
    clickAt(kPaletteGreen.x(), kPaletteGreen.y());
    ASSERT_TRUE(swatchShows(kGreen));
    EXPECT_TRUE(window().moveTo(kPaletteViolet.x(), kPaletteViolet.y()).succeeded());
    // The swatch is read after the program has painted whatever the move caused.
    const QImage shot = settledScreenshot();
    EXPECT_EQ(pixelAt(shot, kPickedSwatch.x(), kPickedSwatch.y()), kGreen);
}

TEST_F(ColourPick, DragThatLeavesThePaletteAndComesBackKeepsPicking) {
    EXPECT_TRUE(window().pressAt(kPaletteGreen.x(), kPaletteGreen.y()).succeeded());
    ASSERT_TRUE(swatchShows(kGreen));
    EXPECT_TRUE(window().moveTo(kOutsideThePalette.x(), kOutsideThePalette.y()).succeeded());
    EXPECT_TRUE(window().moveTo(kPaletteViolet.x(), kPaletteViolet.y()).succeeded());
    EXPECT_TRUE(window().releaseAt(kPaletteViolet.x(), kPaletteViolet.y()).succeeded());
    EXPECT_TRUE(swatchShows(kViolet));
    EXPECT_TRUE(window().running());
}

// The bar's 256 columns share 207 screen pixels: pixel p shows the highest-numbered column drawn on
// it, the one drawn last, which is also the column a pick there reads.
TEST_F(ColourPick, BlendBarOnScreenRunsBetweenTheStartAndEndColours) {
    clickAt(kPaletteGreen.x(), kPaletteGreen.y());
    ASSERT_TRUE(swatchShows(kGreen));
    clickAt(kMakeStart.x(), kMakeStart.y());
    clickAt(kPaletteViolet.x(), kPaletteViolet.y());
    ASSERT_TRUE(swatchShows(kViolet));
    clickAt(kEndButton.x(), kEndButton.y());
    ASSERT_TRUE(support::waitUntil(
        [&] { return pixelAt(screenshot(), kEndSwatch.x(), kEndSwatch.y()) == kViolet; }));

    const QImage shot = settledScreenshot();
    EXPECT_EQ(pixelAt(shot, kStartSwatch.x(), kStartSwatch.y()), kGreen);
    const engine::BlendSteps steps = engine::MakeBlendSteps(
        engine::ColourValue(0x00FF00), engine::ColourValue(0xFF0040));  // as 0x00BBGGRR
    for (int p : {0, 1, 50, 103, 160, 206}) {
        int column = 255;
        while (static_cast<int>(std::floor(column * kBlendBarPixels / 255.0)) > p) --column;
        const engine::Channels c = engine::SplitChannels(engine::BlendColumnColour(steps, column));
        EXPECT_EQ(pixelAt(shot, kBlendBar.x() + p, kBlendBar.y() + 7),
                  Pixel::fromHex(static_cast<unsigned>(c.red << 16 | c.green << 8 | c.blue)))
            << "pixel " << p << ", column " << column;
    }
}

// From the keyboard: Shift+Tab twice from Paste Image reaches the palette, whose pick point then
// shows in the middle of it; Right moves it a pixel and picks there, Shift+Down ten.
TEST_F(ColourPick, ArrowKeysOnTheFocusedPaletteMoveAVisiblePickPointAndPickThere) {
    key("shift+Tab shift+Tab Right shift+Down");
    const QPoint point{104 + 1, 39 + 10};
    const engine::Channels c = engine::SplitChannels(engine::PalettePixel(point.x(), point.y()));
    const Pixel colour = Pixel::fromHex(static_cast<unsigned>(c.red << 16 | c.green << 8 | c.blue));
    ASSERT_TRUE(swatchShows(colour));
    const QImage shot = settledScreenshot();
    const QPoint at = QPoint(17, 17) + point;  // the palette's drawing area starts at (17, 17)
    EXPECT_EQ(pixelAt(shot, at.x(), at.y()), colour) << "the mark hides the picked pixel";
    EXPECT_EQ(pixelAt(shot, at.x() - 3, at.y()), Pixel::fromHex(0x000000)) << "no black ring";
    EXPECT_EQ(pixelAt(shot, at.x() + 2, at.y()), Pixel::fromHex(0xFFFFFF)) << "no white ring";
}

}  // namespace
}  // namespace e2e
