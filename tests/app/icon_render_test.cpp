// The scalable icon as desktops draw it: Qt SVG (what a Qt desktop, and Qt's own icon engine,
// uses for the scalable theme icon) and librsvg (what renders the launcher icons at build time,
// and what GTK desktops use) read the whole file and give the same picture, which has the
// colours of the 32 px picture.

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QSvgRenderer>
#include <QtGlobal>
#include <algorithm>
#include <cstdlib>
#include <ostream>
#include <string>

namespace {

const QString kIconFile = QStringLiteral(HUEVANE_ICON_SVG);

QStringList svgWarnings;

void CollectWarning(QtMsgType, const QMessageLogContext&, const QString& message) {
    svgWarnings << message;
}

// Premultiplied, so that the colour of an all but transparent edge pixel, which neither
// renderer pins down, weighs as little as the pixel shows.
QImage DrawnByQtSvg(int size) {
    QSvgRenderer renderer(kIconFile);
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    return image;
}

QImage DrawnByRsvgConvert(int size) {
    QProcess rsvg;
    rsvg.start(QStringLiteral("rsvg-convert"),
               {QStringLiteral("--width=%1").arg(size), QStringLiteral("--height=%1").arg(size),
                kIconFile});
    if (!rsvg.waitForFinished(30000) || rsvg.exitCode() != 0) return {};
    return QImage::fromData(rsvg.readAllStandardOutput(), "PNG")
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

int ChannelDifference(QRgb a, QRgb b) {
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
}

struct Pixel {
    QRgb value;
};

void PrintTo(const Pixel& pixel, std::ostream* os) {
    *os << '(' << qRed(pixel.value) << ", " << qGreen(pixel.value) << ", " << qBlue(pixel.value)
        << ", alpha " << qAlpha(pixel.value) << ')';
}

TEST(ScalableIcon, QtSvgReadsEveryPartOfIt) {
    const QtMessageHandler previous = qInstallMessageHandler(CollectWarning);
    svgWarnings.clear();
    const QSvgRenderer renderer(kIconFile);
    qInstallMessageHandler(previous);
    EXPECT_TRUE(renderer.isValid());
    EXPECT_TRUE(svgWarnings.isEmpty()) << svgWarnings.join(QLatin1Char('\n')).toStdString();
}

// The two renderers smooth the edges of curves a little differently; a part that one of them
// leaves out differs by far more, over far more pixels.
class ScalableIconAtSize : public ::testing::TestWithParam<int> {};

TEST_P(ScalableIconAtSize, QtSvgDrawsWhatRsvgConvertDraws) {
    constexpr int kEdgeSmoothing = 64;
    constexpr double kEdgeShare = 0.01;
    const int size = GetParam();
    const QImage qt = DrawnByQtSvg(size);
    const QImage rsvg = DrawnByRsvgConvert(size);
    ASSERT_EQ(rsvg.size(), qt.size()) << "rsvg-convert drew no " << size << " px picture";
    int differing = 0;
    std::string first;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            if (ChannelDifference(qt.pixel(x, y), rsvg.pixel(x, y)) <= kEdgeSmoothing) continue;
            if (differing++ == 0) {
                first = "; the first at (" + std::to_string(x) + ", " + std::to_string(y) +
                        "): Qt SVG " + testing::PrintToString(Pixel{qt.pixel(x, y)}) +
                        ", rsvg-convert " + testing::PrintToString(Pixel{rsvg.pixel(x, y)});
            }
        }
    }
    EXPECT_LE(differing, kEdgeShare * size * size)
        << differing << " of " << size * size << " pixels differ by more than a quarter" << first;
}

INSTANTIATE_TEST_SUITE_P(LauncherSizes, ScalableIconAtSize,
                         ::testing::Values(16, 48, 64, 128, 256));

// The 32 px launcher icon is the hand-drawn picture, the window's own icon; every other size is
// drawn from the scalable drawing. The two are drawn apart (the picture's speckles and outlines
// are its own), but a launcher shows the same thing at every size: where the picture fills a
// part with one of its colours, the scalable drawing at 32 px has, on average, that colour too.
TEST(LauncherIcon, ScalableDrawingHasTheColoursOfThe32PxPicture) {
    // What the two drawings' shading and edges make of a part's colour, at most.
    constexpr int kShading = 40;
    struct Part {
        const char* name;
        QRgb colour;  // as the picture fills it
    };
    const Part parts[] = {
        {"the frame", qRgb(0x18, 0x48, 0xD8)},
        {"the corners and the apple", qRgb(0xE0, 0x18, 0x18)},
        {"the pear", qRgb(0xFF, 0xE0, 0x30)},
        {"the green fruit", qRgb(0x38, 0xC0, 0x38)},
        {"the dish", qRgb(0xB8, 0xDC, 0xF0)},
    };
    const QImage picture =
        QImage(QStringLiteral(HUEVANE_ICON_XPM)).convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(picture.size(), QSize(32, 32));
    QImage drawn(picture.size(), QImage::Format_RGB32);
    drawn.fill(Qt::white);
    QPainter painter(&drawn);
    painter.drawImage(0, 0, DrawnByQtSvg(32));
    painter.end();
    for (const Part& part : parts) {
        SCOPED_TRACE(part.name);
        long red = 0, green = 0, blue = 0, count = 0;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                if (picture.pixel(x, y) != part.colour) continue;
                const QRgb there = drawn.pixel(x, y);
                red += qRed(there);
                green += qGreen(there);
                blue += qBlue(there);
                ++count;
            }
        }
        ASSERT_GE(count, 16) << "the picture has no such part";
        const QRgb mean = qRgb(int(red / count), int(green / count), int(blue / count));
        EXPECT_LE(ChannelDifference(mean, part.colour), kShading)
            << "drawn " << testing::PrintToString(Pixel{mean}) << " where the picture has "
            << testing::PrintToString(Pixel{part.colour});
    }
}

}  // namespace
