// The exports that take a picked colour to another program through the X11 clipboard, and
// keep what that program had copied in the other format.

#include <gtest/gtest.h>

#include <QImage>
#include <QPoint>
#include <optional>
#include <string>

#include "e2e_fixture.h"
#include "pixel.h"
#include "wait.h"

namespace e2e {
namespace {

constexpr QPoint kPaletteGreen{17 + 104, 17 + 40};  // palette pixel (104, 40): pure green
constexpr QPoint kPickedSwatch{60, 138};
constexpr QPoint kHexToClipboard{176, 162};
constexpr QPoint kSevenBySevenToClipboard{176, 186};
const Pixel kGreen = Pixel::fromHex(0x00FF00);

class ClipboardExport : public HuevaneE2eTest {
protected:
    void pickGreen() {
        clickAt(kPaletteGreen.x(), kPaletteGreen.y());
        ASSERT_TRUE(waitUntil([&] {
            return pixelAt(screenshot(), kPickedSwatch.x(), kPickedSwatch.y()) == kGreen;
        })) << "the pick did not reach the swatch";
    }

    bool clipboardTextBecomes(const std::string& text) {
        return waitUntil([&] { return readClipboardText() == std::optional<std::string>(text); });
    }
};

TEST_F(ClipboardExport, HexToClipboardGivesThePickedColoursHexText) {
    ASSERT_NO_FATAL_FAILURE(pickGreen());
    clickAt(kHexToClipboard.x(), kHexToClipboard.y());
    EXPECT_TRUE(clipboardTextBecomes("00FF00"))
        << "clipboard text: " << readClipboardText().value_or("(none)");
}

TEST_F(ClipboardExport, HexToClipboardKeepsTheImageAnotherProgramCopied) {
    QImage picture(5, 4, QImage::Format_RGB32);
    picture.fill(qRgb(0x12, 0x34, 0x56));
    picture.setPixel(4, 3, qRgb(0xFE, 0xDC, 0xBA));
    putClipboardPng(picture);
    ASSERT_NO_FATAL_FAILURE(pickGreen());
    clickAt(kHexToClipboard.x(), kHexToClipboard.y());

    ASSERT_TRUE(clipboardTextBecomes("00FF00"));
    const QImage kept = readClipboardPng().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(kept, picture) << "image on the clipboard: " << kept.width() << " x "
                             << kept.height();
}

TEST_F(ClipboardExport, SevenBySevenSwatchKeepsTheTextAnotherProgramCopied) {
    putClipboardText("copied elsewhere");
    ASSERT_NO_FATAL_FAILURE(pickGreen());
    clickAt(kSevenBySevenToClipboard.x(), kSevenBySevenToClipboard.y());

    QImage swatch;
    ASSERT_TRUE(waitUntil([&] {
        swatch = readClipboardPng();
        return swatch.size() == QSize(7, 7);
    })) << "no 7 x 7 image on the clipboard";
    for (int y = 0; y < 7; ++y) {
        for (int x = 0; x < 7; ++x) {
            EXPECT_EQ(Pixel::fromRgb(swatch.pixel(x, y)), kGreen)
                << "swatch pixel " << x << ", " << y;
        }
    }
    EXPECT_EQ(readClipboardText(), std::optional<std::string>("copied elsewhere"));
}

}  // namespace
}  // namespace e2e
