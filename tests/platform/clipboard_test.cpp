#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <vector>

#include "platform/colour_conversion.h"
#include "platform/qt_services.h"

namespace {

class ClipboardTest : public ::testing::Test {
protected:
    platform::QtClipboard clipboard;
};

TEST_F(ClipboardTest, TextAndBitmapTravelTogetherAndClearingDropsBoth) {
    const platform::Bitmap swatch = platform::Bitmap::Filled(7, 7, engine::ColourValue(0x336699));
    clipboard.replace(
        {platform::ClipboardItem::OfText("FF0000"), platform::ClipboardItem::OfBitmap(swatch)});
    EXPECT_EQ(clipboard.text(), "FF0000");
    const platform::Bitmap back = clipboard.bitmap();
    ASSERT_EQ(back.width(), 7);
    ASSERT_EQ(back.height(), 7);
    EXPECT_EQ(back.pixel(3, 3), engine::ColourValue(0x336699));

    clipboard.clear();
    EXPECT_EQ(clipboard.text(), "");
    EXPECT_TRUE(clipboard.bitmap().isEmpty());
}

TEST_F(ClipboardTest, EmptyBitmapPlacesNothing) {
    clipboard.replace(
        {platform::ClipboardItem::OfBitmap({}), platform::ClipboardItem::OfText("x")});
    EXPECT_EQ(clipboard.text(), "x");
    EXPECT_TRUE(clipboard.bitmap().isEmpty());
    EXPECT_FALSE(QGuiApplication::clipboard()->mimeData()->hasImage());
}

// A lossy encoding on offer would hand other programs a colour near the exported one, not it.
// The HTML that names the text before it is offered as that text, as UTF-16 read from it, also
// when the text goes under its own formats because it is not valid UTF-8.
TEST_F(ClipboardTest, HtmlOfTheTextBeforeIsThatText) {
    using platform::ClipboardItem;
    const platform::Bitmap swatch = platform::Bitmap::Filled(3, 3, engine::ColourValue(0x336699));
    struct Row {
        const char* name;
        std::vector<ClipboardItem> items;
        QString html;
    };
    const Row rows[] = {
        {"right after it",
         {ClipboardItem::OfText("<b>x</b>"), ClipboardItem::HtmlOfTextBefore()},
         QStringLiteral("<b>x</b>")},
        {"the last of two, a bitmap between",
         {ClipboardItem::OfText("a"), ClipboardItem::OfBitmap(swatch),
          ClipboardItem::OfText("<i>y</i>"), ClipboardItem::HtmlOfTextBefore()},
         QStringLiteral("<i>y</i>")},
        {"not valid UTF-8",
         {ClipboardItem::OfText("caf\xE9 au lait"), ClipboardItem::HtmlOfTextBefore()},
         QStringLiteral("caf\uFFFD au lait")},
    };
    for (const Row& row : rows) {
        clipboard.replace(row.items);
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        ASSERT_NE(data, nullptr) << row.name;
        EXPECT_EQ(data->html(), row.html) << row.name;
    }
}

TEST_F(ClipboardTest, LossyImageFormatsAreNeverOffered) {
    const platform::Bitmap swatch = platform::Bitmap::Filled(7, 7, platform::FromQRgb(0xFAFF25));
    clipboard.replace(
        {platform::ClipboardItem::OfBitmap(swatch), platform::ClipboardItem::OfText("FAFF25")});
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    // Qt expands its internal image format into every format it can write, so it must not be
    // among the formats either.
    EXPECT_EQ(data->formats(), (QStringList{"image/png", "image/bmp", "text/plain"}));
    for (const char* format : {"image/png", "image/bmp"}) {
        SCOPED_TRACE(format);
        const QImage decoded = QImage::fromData(data->data(format));
        ASSERT_EQ(decoded.size(), QSize(7, 7));
        for (int y = 0; y < 7; ++y)
            for (int x = 0; x < 7; ++x)
                EXPECT_EQ(decoded.pixel(x, y), 0xFFFAFF25) << x << ", " << y;
    }
    EXPECT_EQ(clipboard.bitmap().pixel(6, 6), swatch.pixel(6, 6)) << "read back in this process";
}

TEST_F(ClipboardTest, UndecodableOrOversizedBitmapReadsAsEmpty) {
    auto* garbage = new QMimeData;
    garbage->setData("image/png", QByteArray("\x89PNG\r\n\x1a\nnot really", 18));
    QGuiApplication::clipboard()->setMimeData(garbage);
    EXPECT_TRUE(clipboard.bitmap().isEmpty());

    // A valid PNG header that claims 60000 x 60000 pixels: over the allocation limit.
    QByteArray huge = QByteArray::fromHex(
        "89504e470d0a1a0a0000000d49484452"
        "0000ea600000ea600806000000");
    huge.append(QByteArray(4, '\0'));
    auto* oversized = new QMimeData;
    oversized->setData("image/png", huge);
    QGuiApplication::clipboard()->setMimeData(oversized);
    EXPECT_TRUE(clipboard.bitmap().isEmpty());
}

}  // namespace
