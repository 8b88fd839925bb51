// The text image with the real X11 clipboard: text copied in another program pasted, rendered
// and scrolled on screen, and the image copied back out while that text stays on the clipboard.

#include <gtest/gtest.h>

#include <QImage>
#include <QPoint>
#include <QRect>
#include <optional>
#include <string>

#include "e2e_fixture.h"
#include "pixel.h"
#include "support/wait.h"
#include "window_points.h"

namespace e2e {
namespace {

constexpr QPoint kEndColour{180, 266};  // ">>"
constexpr QPoint kScrollDownArrow{464, 193};
// The text image inside its frame: the frame's drawing area starts at (249, 17), the picture
// 8 pixels in; 183 of its rows show above the frame's bottom border.
const QRect kShownPicture{257, 17, 193, 183};
constexpr int kArrowStep = 10;

class TextImageE2e : public HuevaneE2eTest {
protected:
    QImage shownPicture(const QImage& shot) {
        return window().clientImage(shot).copy(kShownPicture).convertToFormat(QImage::Format_RGB32);
    }
    // Pixel values only: an image read from the clipboard's PNG carries a colour space that one
    // cut out of a screenshot does not.
    static bool SamePixels(const QImage& a, const QImage& b) {
        if (a.size() != b.size()) return false;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                if (Pixel::fromRgb(a.pixel(x, y)) != Pixel::fromRgb(b.pixel(x, y))) return false;
        return true;
    }
    static bool HasInk(const QImage& image) {
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (Pixel::fromRgb(image.pixel(x, y)) != Pixel{}) return true;
        return false;
    }
    // Around the scroll bar's lower arrow.
    QImage scrollBarArea(const QImage& shot) {
        return window().clientImage(shot).copy(QRect(kScrollDownArrow - QPoint(4, 4), QSize(9, 9)));
    }
    // Pastes a text copied elsewhere; the paste renders it.
    void pasteFromAnotherProgram(const std::string& text) {
        putClipboardText(text);
        clickAt(kPasteText.x(), kPasteText.y());
        ASSERT_TRUE(support::waitUntil([&] { return HasInk(shownPicture(screenshot())); }))
            << "the pasted text was not drawn";
    }
};

TEST_F(TextImageE2e, TextImageGoesToTheClipboardAndThePastedTextStays) {
    clickAt(kPaletteGreen.x(), kPaletteGreen.y());
    clickAt(kEndColour.x(), kEndColour.y());  // the bar runs from white to green
    ASSERT_NO_FATAL_FAILURE(pasteFromAnotherProgram("Huevane\nshades"));
    const QImage shown = shownPicture(settledScreenshot());

    clickAt(kTextImageToClipboard.x(), kTextImageToClipboard.y());
    QImage copied;
    ASSERT_TRUE(support::waitUntil([&] {
        copied = readClipboardPng().convertToFormat(QImage::Format_RGB32);
        return copied.size() == QSize(193, 185);
    })) << "no 193 x 185 image on the clipboard";
    EXPECT_TRUE(SamePixels(copied.copy(0, 0, kShownPicture.width(), kShownPicture.height()), shown))
        << "the copied image differs from the one on screen";
    EXPECT_EQ(readClipboardText(), std::optional<std::string>("Huevane\nshades"));
}

TEST_F(TextImageE2e, LongTextScrollsUnderTheFrameWithTheScrollBar) {
    std::string text;
    for (int line = 1; line <= 80; ++line) text += "line " + std::to_string(line) + "\n";
    const QImage noBar = scrollBarArea(screenshot());
    ASSERT_NO_FATAL_FAILURE(pasteFromAnotherProgram(text));
    // The render shows the bar as its last step; a click meant for it before then, while the
    // render lets events through, falls on the frame below.
    ASSERT_TRUE(support::waitUntil([&] { return scrollBarArea(screenshot()) != noBar; }))
        << "the scroll bar did not appear";
    const QImage top = shownPicture(settledScreenshot());

    clickAt(kScrollDownArrow.x(), kScrollDownArrow.y());
    QImage scrolled;
    ASSERT_TRUE(support::waitUntil([&] {
        scrolled = shownPicture(screenshot());
        return scrolled != top;
    })) << "the picture did not move";
    scrolled = shownPicture(settledScreenshot());
    const int rows = kShownPicture.height() - kArrowStep;
    EXPECT_TRUE(SamePixels(scrolled.copy(0, 0, kShownPicture.width(), rows),
                           top.copy(0, kArrowStep, kShownPicture.width(), rows)))
        << "one arrow step should move the picture up by " << kArrowStep << " rows";
}

}  // namespace
}  // namespace e2e
