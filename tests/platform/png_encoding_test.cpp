#include "platform/png_encoding.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QColor>
#include <QImage>

namespace platform_test {
namespace {

// Every pixel its own colour, so that a row swapped, a channel swapped or a shifted pixel shows.
QImage Pattern(QImage::Format format) {
    QImage image(37, 23, QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgba(x * 7, y * 11, (x + y) * 3, 255 - x - y));
    if (format != QImage::Format_ARGB32) image = image.convertToFormat(format);
    return image;
}

// What a reader of the PNG gets back is the exported picture, pixel for pixel, whatever form the
// picture was held in; a picture without an alpha channel is offered opaque.
TEST(PngEncoding, ReadsBackAsThePictureInEveryForm) {
    struct Row {
        const char* name;
        QImage::Format format;
    };
    const Row rows[] = {
        {"32-bit opaque, the form the pictures are drawn in", QImage::Format_RGB32},
        {"32-bit with alpha", QImage::Format_ARGB32},
        {"premultiplied alpha", QImage::Format_ARGB32_Premultiplied},
        {"24-bit", QImage::Format_RGB888},
        {"a palette", QImage::Format_Indexed8},
        {"one bit a pixel", QImage::Format_Mono},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const QImage picture = Pattern(row.format);
        const QImage read = QImage::fromData(platform::EncodePng(picture), "PNG");
        ASSERT_FALSE(read.isNull());
        EXPECT_EQ(read.hasAlphaChannel(), picture.hasAlphaChannel());
        const QImage::Format compared =
            picture.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32;
        EXPECT_TRUE(read.convertToFormat(compared) == picture.convertToFormat(compared));
    }
}

TEST(PngEncoding, AnEmptyPictureGivesNoBytes) {
    EXPECT_TRUE(platform::EncodePng(QImage()).isEmpty());
}

}  // namespace
}  // namespace platform_test
