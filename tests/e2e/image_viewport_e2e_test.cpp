// The pasted-image viewport with the real X11 clipboard: a PNG copied in another program is
// pasted, panned with the scroll bars' arrows and thumb, and picked from with the pointer.

#include <gtest/gtest.h>

#include <QImage>
#include <QPoint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "e2e_fixture.h"
#include "pixel.h"
#include "support/wait.h"
#include "window_points.h"

namespace e2e {
namespace {

constexpr QPoint kToggle{64, 186};
// The bars over the palette picture: the right arrow of the horizontal one, the down arrow of
// the vertical one, and the horizontal thumb at its left end.
constexpr QPoint kRightArrow{221, 88};
constexpr QPoint kDownArrow{24, 74};
constexpr QPoint kHorizontalThumb{60, 88};
constexpr QPoint kFarRight{320, 88};
// Column and row (0, 0) of the palette's drawing area, which the viewport covers.
constexpr QPoint kArea{17, 17};
const Pixel kBlack = Pixel::fromHex(0x000000);

// Red tells the column, green the row, blue which half: a wrong offset shows in the colour.
QRgb PatternPixel(int x, int y) { return qRgb(x & 0xFF, y, x < 256 ? 0x40 : 0xC0); }

QImage Pattern() {
    QImage image(400, 200, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, PatternPixel(x, y));
    return image;
}

std::string HexOf(QRgb rgb) {
    char hex[7];
    std::snprintf(hex, sizeof hex, "%02X%02X%02X", qRed(rgb), qGreen(rgb), qBlue(rgb));
    return hex;
}

class ImageViewportE2e : public HuevaneE2eTest {
protected:
    // Waits until the viewport shows the pattern with its top-left pixel at (left, top) of the
    // area, judged at the first and last pixels of the viewing window.
    bool showsPatternAt(int left, int top) {
        return support::waitUntil([&] {
            const QImage shot = screenshot();
            return pixelAt(shot, kArea.x() + 16, kArea.y()) ==
                       Pixel::fromRgb(PatternPixel(16 - left, -top)) &&
                   pixelAt(shot, kArea.x() + 208, kArea.y() + 62) ==
                       Pixel::fromRgb(PatternPixel(208 - left, 62 - top));
        });
    }
    bool swatchShows(Pixel colour) {
        return support::waitUntil(
            [&] { return pixelAt(screenshot(), kPickedSwatch.x(), kPickedSwatch.y()) == colour; });
    }
    // Clicks the pattern's pixel (x, y) where the image now lies and reads the picked colour
    // back through "Hex to Clipboard".
    void pickAndCopy(int left, int top, int x, int y) {
        clickAt(kArea.x() + left + x, kArea.y() + top + y);
        ASSERT_TRUE(swatchShows(Pixel::fromRgb(PatternPixel(x, y))))
            << "pixel " << x << ", " << y << " did not become the picked colour";
        clickAt(kHexToClipboard.x(), kHexToClipboard.y());
        const std::string hex = HexOf(PatternPixel(x, y));
        EXPECT_TRUE(support::waitUntil([&] { return readClipboardText() == std::optional(hex); }))
            << "clipboard text: " << readClipboardText().value_or("(none)") << ", wanted " << hex;
    }
};

TEST_F(ImageViewportE2e, PastedPngIsPannedWithTheBarsAndItsPixelsArePicked) {
    const QImage pattern = Pattern();
    putClipboardPng(pattern);
    clickAt(kPasteImage.x(), kPasteImage.y());
    ASSERT_TRUE(showsPatternAt(16, 0)) << "the pasted image is not at the top left";
    // Paste Image only reads: another program still owns the clipboard and serves its PNG.
    EXPECT_EQ(readClipboardTargets(), (std::vector<std::string>{"TARGETS", "image/png"}));
    EXPECT_EQ(readClipboardPng().convertToFormat(QImage::Format_RGB32), pattern);

    // One arrow step of 25 pixels on each bar.
    clickAt(kRightArrow.x(), kRightArrow.y());
    clickAt(kDownArrow.x(), kDownArrow.y());
    ASSERT_TRUE(showsPatternAt(-9, -25)) << "the arrows did not pan the image";
    ASSERT_NO_FATAL_FAILURE(pickAndCopy(-9, -25, 120, 60));

    // The thumb dragged to the right end brings the image's last column to the area's last.
    drag(kHorizontalThumb, kFarRight);
    ASSERT_TRUE(showsPatternAt(209 - pattern.width(), -25)) << "the thumb did not pan the image";
    ASSERT_NO_FATAL_FAILURE(pickAndCopy(209 - pattern.width(), -25, 399, 30));
}

// One notch of the wheel over the image is one arrow step of its bar, down or, with Shift, across;
// a click where the wheel was turned then picks the pixel that the wheel brought there.
TEST_F(ImageViewportE2e, WheelPansThePastedImageAndAPickThereReadsWhatItBrought) {
    putClipboardPng(Pattern());
    clickAt(kPasteImage.x(), kPasteImage.y());
    ASSERT_TRUE(showsPatternAt(16, 0)) << "the pasted image is not at the top left";
    const QPoint over = kArea + QPoint(100, 30);
    EXPECT_TRUE(window().wheelAt(over.x(), over.y(), 2).succeeded());
    window().parkPointer();  // so that no hover tooltip lies over the pixels read
    ASSERT_TRUE(showsPatternAt(16, -50)) << "the wheel did not move the image up";
    EXPECT_TRUE(window().wheelAt(over.x(), over.y(), 1, true).succeeded());
    window().parkPointer();
    ASSERT_TRUE(showsPatternAt(-9, -50)) << "Shift with the wheel did not move the image across";
    ASSERT_NO_FATAL_FAILURE(pickAndCopy(-9, -50, 109, 80));
}

// Twenty thousand pixels square is 1.6 GB as 32-bit pixels: the program takes it for no
// picture, shows the empty viewport with its hint and goes on working.
TEST_F(ImageViewportE2e, HugePngShowsAnEmptyViewportAndTheProgramGoesOn) {
    QImage huge(20000, 20000, QImage::Format_Mono);
    huge.fill(1);
    putClipboardPng(huge);
    huge = QImage();
    clickAt(kPasteImage.x(), kPasteImage.y());
    const QImage shot = settledScreenshot();
    EXPECT_TRUE(window().running());
    // Black above and below the one-line hint in the middle, which says why it is empty.
    for (const QPoint inArea : {QPoint(16, 0), QPoint(100, 8), QPoint(100, 55), QPoint(208, 62)})
        EXPECT_EQ(pixelAt(shot, kArea.x() + inArea.x(), kArea.y() + inArea.y()), kBlack);
    int hintPixels = 0;
    for (int row = 22; row <= 40; ++row)
        for (int column = 16; column <= 208; ++column)
            if (pixelAt(shot, kArea.x() + column, kArea.y() + row) != kBlack) ++hintPixels;
    EXPECT_GT(hintPixels, 40) << "no hint in the empty viewport";

    clickAt(kToggle.x(), kToggle.y());  // back to the palette, which picks as before
    clickAt(kPaletteGreen.x(), kPaletteGreen.y());
    EXPECT_TRUE(swatchShows(kGreen));
}

}  // namespace
}  // namespace e2e
