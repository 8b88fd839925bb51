// Paste Image as the user sees it: which of the offered formats shows, and where the limit on
// the size of a pasted picture lies.
#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QMimeData>
#include <string>
#include <utility>
#include <vector>

#include "window_fixture.h"

namespace window_test {
namespace {

class PasteImageTest : public WindowTest {
protected:
    // Another program's clipboard, offering the formats in this order.
    static void Offer(const std::vector<std::pair<QString, QByteArray>>& formats) {
        auto* data = new QMimeData;
        for (const auto& [format, bytes] : formats) data->setData(format, bytes);
        QGuiApplication::clipboard()->setMimeData(data);
    }
    QImage pasted() {
        window->Command3.press();
        return window->Picture5.picture().toQImage().convertToFormat(QImage::Format_RGB32);
    }
};

// Pure red and blue side by side, which JPEG blurs into each other.
QImage Stripes() {
    QImage image(16, 16, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, x % 2 ? qRgb(255, 0, 0) : qRgb(0, 0, 255));
    return image;
}

TEST_F(PasteImageTest, ThePngShowsWhateverFormatTheOwnerOffersBeforeIt) {
    const QImage picture = Stripes();
    const QByteArray jpeg = Encoded(picture, "JPEG");
    ASSERT_NE(QImage::fromData(jpeg).convertToFormat(QImage::Format_RGB32), picture)
        << "the JPEG must lose colours for the test to tell the two apart";
    Offer({{"image/jpeg", jpeg}, {"image/png", Encoded(picture, "PNG")}});
    EXPECT_EQ(pasted(), picture);
}

// A picture box holds 32-bit pixels: a pasted picture may take Qt's allocation limit in them,
// however few bytes it takes at its own depth, and not one row or column more. The limit is made
// 1 MB here, 512 x 512 pixels of 4 bytes. Qt's readers measure an encoded picture so themselves;
// a picture that another part of this program placed decoded is measured by the paste alone.
class PasteLimitTest : public PasteImageTest {
protected:
    void SetUp() override {
        PasteImageTest::SetUp();
        QImageReader::setAllocationLimit(1);
    }
    void TearDown() override { QImageReader::setAllocationLimit(limit_); }

private:
    int limit_ = QImageReader::allocationLimit();
};

TEST_F(PasteLimitTest, APictureIsPastedUpToTheLimitInShownPixelsAndNotBeyond) {
    const struct {
        const char* name;
        int width;
        int height;
        bool pasted;
    } rows[] = {
        {"512 x 512, the limit exactly", 512, 512, true},
        {"512 x 256, within it", 512, 256, true},
        {"one row more", 512, 513, false},
        {"one column more", 513, 512, false},
    };
    for (const auto& row : rows) {
        QImage mono(row.width, row.height, QImage::Format_Mono);  // a bit a pixel
        mono.fill(1);
        for (const bool decoded : {false, true}) {
            SCOPED_TRACE(std::string(row.name) + (decoded ? ", decoded" : ", as a PNG"));
            if (decoded) {
                auto* data = new QMimeData;
                data->setImageData(mono);
                QGuiApplication::clipboard()->setMimeData(data);
            } else {
                Offer({{"image/png", Encoded(mono, "PNG")}});
            }
            const QImage shown = pasted();
            if (row.pasted) {
                ASSERT_EQ(shown.size(), mono.size());
                EXPECT_EQ(shown.pixel(row.width - 1, row.height - 1), mono.pixel(0, 0));
            } else {
                EXPECT_TRUE(shown.isNull());
            }
        }
    }
}

}  // namespace
}  // namespace window_test
