// The scalable icon as desktops draw it: Qt SVG (what a Qt desktop, and Qt's own icon engine,
// uses for the scalable theme icon) and librsvg (what renders the launcher icons at build time,
// and what GTK desktops use) read the whole file and give the same picture.

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QProcess>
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

}  // namespace
