// The exports that take a picked colour to another program through the X11 clipboard, and
// keep what that program had copied in the other format.

#include <gtest/gtest.h>

#include <QImage>
#include <QPoint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "e2e_fixture.h"
#include "pixel.h"
#include "wait.h"
#include "window_points.h"

namespace e2e {
namespace {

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
    EXPECT_TRUE(IsFilledWith(swatch, kGreen));
    EXPECT_EQ(readClipboardText(), std::optional<std::string>("copied elsewhere"));
}

// Offered under its MIME name, as GTK programs offer text, a text that is not valid UTF-8 goes
// back byte for byte. (Qt reads the plain UTF8_STRING target only as decoded text.)
TEST_F(ClipboardExport, SevenBySevenKeepsTextThatIsNotValidUtf8ByteForByte) {
    const std::string bytes = "caf\xE9 \xFF\xFE end";
    ASSERT_TRUE(clipboard().put("text/plain;charset=utf-8", bytes).succeeded());
    ASSERT_NO_FATAL_FAILURE(pickGreen());
    clickAt(kSevenBySevenToClipboard.x(), kSevenBySevenToClipboard.y());
    ASSERT_TRUE(waitUntil([&] { return readClipboardPng().size() == QSize(7, 7); }));
    EXPECT_EQ(clipboard().read("text/plain;charset=utf-8"), std::optional<std::string>(bytes));
    EXPECT_EQ(readClipboardText(),
              std::optional<std::string>("caf\xEF\xBF\xBD \xEF\xBF\xBD\xEF\xBF\xBD end"));
}

// A program that owns the clipboard and hangs costs an export one wait for its answer, not one
// for every question: the export then places its own data as usual. Qt waits 5 s for an answer;
// asked once per question, the owner held Hex to Clipboard up for over a minute. The bound below
// leaves room for the test's own reads, which wait on the hung owner too until the export lands.
TEST_F(ClipboardExport, AHungClipboardOwnerDelaysAnExportByOneWaitAtMost) {
    putClipboardText("held by a hung program");
    ASSERT_TRUE(clipboard().freezeOwner());
    ASSERT_NO_FATAL_FAILURE(pickGreen());
    clickAt(kHexToClipboard.x(), kHexToClipboard.y());
    EXPECT_TRUE(
        waitUntil([&] { return readClipboardText() == std::optional<std::string>("00FF00"); },
                  std::chrono::seconds(40)));
    clickAt(kSevenBySevenToClipboard.x(), kSevenBySevenToClipboard.y());
    EXPECT_TRUE(waitUntil([&] { return readClipboardPng().size() == QSize(7, 7); }));
    EXPECT_EQ(readClipboardText(), std::optional<std::string>("00FF00"));
}

// The image targets of the clipboard's owner: every image/ type and the X11 picture types.
std::vector<std::string> ImageTargets(const std::vector<std::string>& targets) {
    std::vector<std::string> images;
    for (const std::string& target : targets) {
        if (target.rfind("image/", 0) == 0 || target == "PIXMAP" || target == "BITMAP" ||
            target == "application/x-qt-image")
            images.push_back(target);
    }
    return images;
}

// A program that takes a lossy format (JPEG) would receive colours near the exported ones.
TEST_F(ClipboardExport, BitmapsAreOfferedOnlyInLosslessFormats) {
    ASSERT_NO_FATAL_FAILURE(pickGreen());
    struct Row {
        const char* name;
        QPoint button;
        QSize bitmapSize;
        std::function<bool()> done;
    };
    const Row rows[] = {
        {"7x7 to Clipboard",
         kSevenBySevenToClipboard,
         {7, 7},
         [&] { return readClipboardPng().size() == QSize(7, 7); }},
        {"Hex to Clipboard, keeping the swatch",
         kHexToClipboard,
         {7, 7},
         [&] { return readClipboardText() == std::optional<std::string>("00FF00"); }},
        {"Text Image to Clipboard",
         kTextImageToClipboard,
         {193, 185},
         [&] { return readClipboardPng().size() == QSize(193, 185); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        clickAt(row.button.x(), row.button.y());
        ASSERT_TRUE(waitUntil(row.done)) << "the export did not reach the clipboard";
        EXPECT_EQ(ImageTargets(readClipboardTargets()),
                  (std::vector<std::string>{"image/png", "image/bmp"}));
        const auto bmp = clipboard().read("image/bmp");
        ASSERT_TRUE(bmp.has_value());
        const QImage fromBmp =
            QImage::fromData(QByteArray::fromStdString(*bmp)).convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(fromBmp.size(), row.bitmapSize);
        EXPECT_EQ(fromBmp, readClipboardPng().convertToFormat(QImage::Format_RGB32))
            << "the BMP and the PNG differ";
    }
}

}  // namespace
}  // namespace e2e
