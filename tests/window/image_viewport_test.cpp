#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>
#include <QTest>
#include <QWindow>
#include <functional>
#include <initializer_list>
#include <optional>
#include <ostream>
#include <vector>

#include "platform/colour_conversion.h"
#include "tests/engine/colour_printing.h"
#include "tests/platform/wheel.h"
#include "window_fixture.h"

// Sizes and places print as numbers on failure (found by argument-dependent lookup).
void PrintTo(const QSize& size, std::ostream* os) { *os << size.width() << " x " << size.height(); }
void PrintTo(const QPoint& point, std::ostream* os) {
    *os << "(" << point.x() << ", " << point.y() << ")";
}

namespace window_test {
namespace {

using engine::ColourValue;
using engine::MakeColour;
using engine_test::ToRgb;
using platform_test::kNotch;
using platform_test::TurnWheel;

// Every pixel of a pattern tells where it lies: red the column, green the row, blue the column's
// high bits, so a wrong offset shows in the colour.
QRgb PatternPixel(int x, int y) { return qRgb(x & 0xFF, y & 0xFF, 0x40 + ((x >> 8) & 0x3F)); }

QImage Pattern(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) row[x] = PatternPixel(x, y);
    }
    return image;
}

QByteArray Encoded(const QImage& image, const char* format, int quality = -1) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image.save(&buffer, format, quality)) << format;
    return bytes;
}

QByteArray Bytes(std::initializer_list<int> bytes) {
    QByteArray result;
    for (int byte : bytes) result.append(static_cast<char>(byte));
    return result;
}

// A 2 x 1 GIF with a four-colour table and two frames: indices 0, 1, then 2, 3.
QByteArray TwoFrameGif() {
    QByteArray gif("GIF89a");
    gif += Bytes({2, 0, 1, 0, 0x81, 0, 0});  // the screen, with a table of four colours
    gif += Bytes({10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120});
    const QByteArray delay = Bytes({0x21, 0xF9, 4, 0, 10, 0, 0, 0});
    const QByteArray frame = Bytes({0x2C, 0, 0, 0, 0, 2, 0, 1, 0, 0});  // 2 x 1 at (0, 0)
    gif += delay + frame + Bytes({2, 2, 0x44, 0x0A, 0});                // codes: clear, 0, 1, end
    gif += delay + frame + Bytes({2, 2, 0xD4, 0x0A, 0});                // codes: clear, 2, 3, end
    gif += ';';
    return gif;
}

constexpr QRgb kBlack = 0xFF000000;

// The real window, shown on the offscreen platform, with the clipboard filled by the test and
// the viewport driven by clicks on its buttons and by its Qt scroll bars.
class ViewportTest : public ShownWindowTest {
protected:
    static void putImage(const QImage& image) {
        auto* data = new QMimeData;
        data->setImageData(image);
        QGuiApplication::clipboard()->setMimeData(data);
    }
    static void putEncoded(const QString& format, const QByteArray& bytes) {
        auto* data = new QMimeData;
        data->setData(format, bytes);
        QGuiApplication::clipboard()->setMimeData(data);
    }
    void paste() { QTest::mouseClick(window->Command3.widget(), Qt::LeftButton); }
    void toggle() { QTest::mouseClick(window->Command5.widget(), Qt::LeftButton); }

    static QScrollBar* qtBar(const platform::ScrollBar& bar) {
        return static_cast<QScrollBar*>(bar.widget());
    }
    QPoint imagePlace() const { return {window->Picture5.left(), window->Picture5.top()}; }
    QSize imageSize() const {
        return {window->Picture5.scaleWidthPixels(), window->Picture5.scaleHeightPixels()};
    }

    // A point of the palette's drawing area, which the viewport covers, in window coordinates.
    QPoint inArea(int column, int row) const {
        return window->Picture1.clientWidget()->mapTo(window->form.widget(), QPoint(column, row));
    }
    QPoint onImage(int x, int y) const {
        return window->Picture5.clientWidget()->mapTo(window->form.widget(), QPoint(x, y));
    }
    // What the window shows at a point of the palette's drawing area.
    QRgb shownInArea(int column, int row) const {
        return window->form.widget()->grab().toImage().pixel(inArea(column, row)) | kBlack;
    }
    // What the viewing window should show at a point of the area: the pattern pixel that lies
    // there, or the black backdrop.
    QRgb expectedInArea(int column, int row, QSize pattern) const {
        const QPoint pixel = QPoint(column, row) - imagePlace();
        if (!QRect(QPoint(0, 0), pattern).contains(pixel)) return kBlack;
        return PatternPixel(pixel.x(), pixel.y());
    }

    void click(QPoint p) {
        QTest::mousePress(qwindow, Qt::LeftButton, {}, p);
        QTest::mouseRelease(qwindow, Qt::LeftButton, {}, p);
    }
    ColourValue picked() const { return window->Picture3.backColor(); }
};

// The viewing window is columns 16 to 208 and rows 0 to 62 of the area. A fresh image starts
// with its top-left pixel at (16, 0); at the bars' far ends its last column and row meet the
// window's right and bottom edges, whether the image is larger or smaller than the window.
TEST_F(ViewportTest, BarsRangeOverTheImageFromTheTopLeftToTheEdgesOfTheViewingWindow) {
    struct Case {
        const char* name;
        int width, height;
        int horizontalMax, verticalMax;
    };
    const Case cases[] = {
        {"fills the viewing window and cannot move", 193, 63, -16, 0},
        {"209 wide moves over 16 pixels", 209, 63, 0, 0},
        {"smaller than the window slides right and down", 100, 40, -109, -23},
        {"one pixel", 1, 1, -208, -62},
        {"larger than the window", 500, 300, 291, 237},
        // The bars stop at 32767: the last columns cannot be brought into view.
        {"wider than the bars reach", 40000, 2, 32767, -61},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QSize size(c.width, c.height);
        putImage(Pattern(c.width, c.height));
        paste();
        EXPECT_EQ(imageSize(), size);
        EXPECT_EQ(window->HScroll1.min(), -16);
        EXPECT_EQ(window->HScroll1.max(), c.horizontalMax);
        EXPECT_EQ(window->HScroll1.value(), -16);
        EXPECT_EQ(window->VScroll1.min(), 0);
        EXPECT_EQ(window->VScroll1.max(), c.verticalMax);
        EXPECT_EQ(window->VScroll1.value(), 0);
        EXPECT_EQ(imagePlace(), QPoint(16, 0));
        EXPECT_EQ(shownInArea(16, 0), PatternPixel(0, 0));
        EXPECT_EQ(shownInArea(208, 62), expectedInArea(208, 62, size));

        qtBar(window->HScroll1)->triggerAction(QAbstractSlider::SliderToMaximum);
        qtBar(window->VScroll1)->triggerAction(QAbstractSlider::SliderToMaximum);
        EXPECT_EQ(imagePlace(), QPoint(-c.horizontalMax, -c.verticalMax));
        EXPECT_EQ(shownInArea(208, 62), PatternPixel(208 + c.horizontalMax, 62 + c.verticalMax));
        EXPECT_EQ(shownInArea(16, 0), expectedInArea(16, 0, size));

        qtBar(window->HScroll1)->triggerAction(QAbstractSlider::SliderToMinimum);
        qtBar(window->VScroll1)->triggerAction(QAbstractSlider::SliderToMinimum);
        EXPECT_EQ(imagePlace(), QPoint(16, 0));
    }
}

TEST_F(ViewportTest, ArrowAndPageStepsMoveTheImageAndItFollowsTheDraggedThumb) {
    putImage(Pattern(500, 300));
    paste();
    QScrollBar* across = qtBar(window->HScroll1);
    QScrollBar* down = qtBar(window->VScroll1);
    across->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(window->HScroll1.value(), 9);
    EXPECT_EQ(imagePlace(), QPoint(-9, 0));
    across->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(imagePlace(), QPoint(-109, 0));
    down->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    down->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(imagePlace(), QPoint(-109, -125));

    across->setSliderDown(true);
    for (int position : {40, 180, 3}) {
        across->setSliderPosition(position);
        EXPECT_EQ(imagePlace(), QPoint(16 - position, -125)) << "thumb at " << position;
    }
    across->setSliderDown(false);
    EXPECT_EQ(window->HScroll1.value(), -13);

    // A small image moves the other way: right and down across the backdrop.
    putImage(Pattern(100, 40));
    paste();
    qtBar(window->HScroll1)->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    qtBar(window->VScroll1)->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(imagePlace(), QPoint(41, 23));
}

TEST_F(ViewportTest, ToggleHidesTheViewportAndShowsItAgainWhereItWas) {
    putImage(Pattern(500, 300));
    paste();
    window->HScroll1.setValue(120);
    window->VScroll1.setValue(80);
    const std::vector<const platform::Control*> viewport{&window->VScroll1, &window->HScroll1,
                                                         &window->Picture4, &window->Picture5,
                                                         &window->Picture6};

    toggle();
    EXPECT_EQ(window->Command5.caption(), "Image");
    EXPECT_TRUE(window->Command5.visible());
    for (const platform::Control* control : viewport) EXPECT_FALSE(control->visible());
    click(inArea(100, 40));  // the palette can be picked from again
    EXPECT_EQ(picked(), window->Picture1.point(100, 40));

    toggle();
    EXPECT_EQ(window->Command5.caption(), "Color Bar");
    EXPECT_TRUE(window->Command5.visible());
    for (const platform::Control* control : viewport) EXPECT_TRUE(control->visible());
    EXPECT_EQ(window->HScroll1.value(), 120);
    EXPECT_EQ(window->VScroll1.value(), 80);
    EXPECT_EQ(imagePlace(), QPoint(-120, -80));
    EXPECT_EQ(shownInArea(16, 0), PatternPixel(136, 80));
}

TEST_F(ViewportTest, PasteShowsTheNewImageAtTheTopLeftAlsoAfterPanningOrHiding) {
    EXPECT_FALSE(window->Command5.visible());
    putImage(Pattern(500, 300));
    paste();
    EXPECT_TRUE(window->Command5.visible());
    window->HScroll1.setValue(120);
    window->VScroll1.setValue(80);

    // Values that the new ranges hold are set back too.
    putImage(Pattern(600, 400));
    paste();
    EXPECT_EQ(window->HScroll1.value(), -16);
    EXPECT_EQ(window->VScroll1.value(), 0);
    EXPECT_EQ(imagePlace(), QPoint(16, 0));
    window->HScroll1.setValue(391);
    window->VScroll1.setValue(337);

    // The old values lie outside the new ranges; the image still starts at the top left.
    putImage(Pattern(100, 40));
    paste();
    EXPECT_EQ(imageSize(), QSize(100, 40));
    EXPECT_EQ(window->HScroll1.value(), -16);
    EXPECT_EQ(window->VScroll1.value(), 0);
    EXPECT_EQ(imagePlace(), QPoint(16, 0));

    window->HScroll1.setValue(-60);
    toggle();
    QImage other = Pattern(300, 100).mirrored(true, false);
    putImage(other);
    paste();
    EXPECT_EQ(window->Command5.caption(), "Color Bar");
    EXPECT_TRUE(window->Picture5.visible());
    EXPECT_TRUE(window->Picture6.visible());
    EXPECT_EQ(imagePlace(), QPoint(16, 0));
    EXPECT_EQ(window->HScroll1.max(), 91);
    EXPECT_EQ(shownInArea(16, 0), other.pixel(0, 0));
}

TEST_F(ViewportTest, ClicksOnTheImagePickItsPixelsAndOnTheBackdropPickNothing) {
    putImage(Pattern(100, 40));
    paste();
    window->HScroll1.setValue(-60);  // the image spans columns 60 to 159 of the area
    window->VScroll1.setValue(-10);  // and rows 10 to 49

    click(onImage(7, 3));
    EXPECT_EQ(picked(), platform::FromQRgb(PatternPixel(7, 3)));
    EXPECT_EQ(window->Label6.caption(), engine::ToHexText(picked()));
    EXPECT_EQ(shownInArea(67, 13), PatternPixel(7, 3));

    // A drag over the image picks under the pointer; over the backdrop it picks nothing.
    QTest::mousePress(qwindow, Qt::LeftButton, {}, onImage(20, 5));
    QTest::mouseMove(qwindow, onImage(99, 39));
    EXPECT_EQ(picked(), platform::FromQRgb(PatternPixel(99, 39)));
    QTest::mouseMove(qwindow, inArea(180, 55));
    EXPECT_EQ(picked(), platform::FromQRgb(PatternPixel(99, 39)));
    QTest::mouseRelease(qwindow, Qt::LeftButton, {}, inArea(180, 55));

    const std::string hex = window->Label6.caption();
    for (QPoint backdrop : {inArea(30, 20), inArea(200, 5), inArea(100, 55), inArea(17, 62)}) {
        click(backdrop);
        EXPECT_EQ(picked(), platform::FromQRgb(PatternPixel(99, 39)));
        EXPECT_EQ(window->Label6.caption(), hex);
    }
    EXPECT_TRUE(messageBox.shown.empty());
}

TEST_F(ViewportTest, EveryFormatQtDecodesIsPastedAndPicksItsTrueColours) {
    QImage opaque(2, 1, QImage::Format_RGB32);
    opaque.setPixel(0, 0, qRgb(0x12, 0x34, 0x56));
    opaque.setPixel(1, 0, qRgb(0xFE, 0xDC, 0xBA));
    QImage paletted(2, 1, QImage::Format_Indexed8);
    paletted.setColorTable({qRgb(1, 2, 3), qRgb(200, 100, 50)});
    paletted.setPixel(0, 0, 1);
    paletted.setPixel(1, 0, 0);
    QImage monochrome(2, 1, QImage::Format_Mono);
    monochrome.setColorTable({qRgb(0, 0, 255), qRgb(255, 255, 0)});
    monochrome.setPixel(0, 0, 1);
    monochrome.setPixel(1, 0, 0);
    QImage flat(8, 8, QImage::Format_RGB32);
    flat.fill(qRgb(200, 60, 20));
    const QByteArray jpeg = Encoded(flat, "JPEG", 100);
    const QImage jpegDecoded = QImage::fromData(jpeg);

    struct Case {
        const char* name;
        QString format;  // empty: a decoded image, as this program places one
        QByteArray bytes;
        QImage image;
        QSize size;
        QRgb first, second;
    };
    const Case cases[] = {
        {"PNG",
         "image/png",
         Encoded(opaque, "PNG"),
         {},
         {2, 1},
         opaque.pixel(0, 0),
         opaque.pixel(1, 0)},
        {"BMP",
         "image/bmp",
         Encoded(opaque, "BMP"),
         {},
         {2, 1},
         opaque.pixel(0, 0),
         opaque.pixel(1, 0)},
        {"JPEG", "image/jpeg", jpeg, {}, {8, 8}, jpegDecoded.pixel(0, 0), jpegDecoded.pixel(1, 0)},
        {"GIF, its first frame",
         "image/gif",
         TwoFrameGif(),
         {},
         {2, 1},
         qRgb(10, 20, 30),
         qRgb(40, 50, 60)},
        {"paletted PNG",
         "image/png",
         Encoded(paletted, "PNG"),
         {},
         {2, 1},
         qRgb(200, 100, 50),
         qRgb(1, 2, 3)},
        {"monochrome PNG",
         "image/png",
         Encoded(monochrome, "PNG"),
         {},
         {2, 1},
         qRgb(255, 255, 0),
         qRgb(0, 0, 255)},
        {"decoded paletted image", {}, {}, paletted, {2, 1}, qRgb(200, 100, 50), qRgb(1, 2, 3)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.format.isEmpty())
            putImage(c.image);
        else
            putEncoded(c.format, c.bytes);
        paste();
        ASSERT_EQ(imageSize(), c.size);
        click(onImage(0, 0));
        EXPECT_EQ(ToRgb(picked()), ToRgb(platform::FromQRgb(c.first)));
        EXPECT_EQ(window->Picture5.point(1, 0), platform::FromQRgb(c.second));
        EXPECT_EQ(shownInArea(16, 0), c.first | kBlack);
    }
}

// Transparent parts show the image's white background, and a pick gives the colour shown.
TEST_F(ViewportTest, TransparentPartsShowWhiteAndPickAsShown) {
    QImage translucent(3, 1, QImage::Format_ARGB32);
    translucent.setPixel(0, 0, qRgba(255, 0, 0, 128));
    translucent.setPixel(1, 0, qRgba(0, 0, 0, 0));
    translucent.setPixel(2, 0, qRgba(0, 0, 255, 255));
    for (bool encoded : {true, false}) {
        SCOPED_TRACE(encoded ? "PNG" : "decoded image");
        if (encoded)
            putEncoded("image/png", Encoded(translucent, "PNG"));
        else
            putImage(translucent);
        paste();
        for (int x = 0; x < 3; ++x) {
            click(onImage(x, 0));
            EXPECT_EQ(platform::ToQRgb(picked()), shownInArea(16 + x, 0)) << x;
        }
        EXPECT_EQ(window->Picture5.point(1, 0), engine::kWhite);
        EXPECT_EQ(window->Picture5.point(2, 0), MakeColour(0, 0, 255));
        const engine_test::Rgb half = ToRgb(*window->Picture5.point(0, 0));
        EXPECT_EQ(half.red, 255);
        EXPECT_NEAR(half.green, 127, 1);
        EXPECT_EQ(half.green, half.blue);
    }
}

// With nothing to paste the viewport shows its black backdrop, the bars slide an empty image,
// and clicks in it pick nothing. A picture that is not there, that Qt cannot decode, or that
// would be over Qt's allocation limit as the 32-bit pixels it is shown with, counts as none.
TEST_F(ViewportTest, NoPictureOnTheClipboardShowsAnEmptyViewport) {
    QImage huge(20000, 20000, QImage::Format_Mono);
    huge.fill(1);
    const QByteArray hugePng = Encoded(huge, "PNG");
    huge = QImage();
    QImage deep(9000, 9000, QImage::Format_Mono);  // 10 MB as it is, 324 MB on display
    deep.fill(0);

    struct Case {
        const char* name;
        std::function<void()> put;
    };
    const Case cases[] = {
        {"an empty clipboard", [] { QGuiApplication::clipboard()->clear(); }},
        {"only text",
         [this] { qtServices.clipboard.replace({platform::ClipboardItem::OfText("text")}); }},
        {"undecodable PNG bytes",
         [] { putEncoded("image/png", QByteArray("\x89PNG\r\n\x1a\nnot really", 18)); }},
        {"a 20000 x 20000 PNG", [&] { putEncoded("image/png", hugePng); }},
        {"a decoded image too large to show", [&] { putImage(deep); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        putImage(Pattern(50, 30));
        paste();
        click(onImage(5, 5));
        const ColourValue before = picked();

        c.put();
        paste();
        EXPECT_EQ(imageSize(), QSize(0, 0));
        EXPECT_TRUE(window->Picture5.picture().isEmpty());
        EXPECT_EQ(window->HScroll1.max(), -209);
        EXPECT_EQ(window->VScroll1.max(), -63);
        EXPECT_EQ(window->HScroll1.value(), -16);
        EXPECT_EQ(window->VScroll1.value(), 0);
        EXPECT_TRUE(window->Picture6.visible());
        EXPECT_EQ(window->Command5.caption(), "Color Bar");
        EXPECT_EQ(shownInArea(16, 0), kBlack);
        click(inArea(16, 0));
        click(inArea(100, 30));
        EXPECT_EQ(picked(), before);
    }
}

// The hint is drawn over the backdrop in the middle of the viewing window, light on black, and
// like the backdrop around it, it picks nothing. A picture pasted next takes it away.
TEST_F(ViewportTest, EmptyViewportSaysThereIsNoPictureAndItsHintPicksNothing) {
    const auto hintPixels = [&] {
        const QImage shown = window->form.widget()->grab().toImage();
        std::vector<QPoint> light;
        for (int row = 0; row <= 62; ++row)
            for (int column = 16; column <= 208; ++column)
                if (qGray(shown.pixel(inArea(column, row))) > 128) light.emplace_back(column, row);
        return light;
    };
    putImage(Pattern(50, 30));
    paste();
    click(onImage(5, 5));
    const ColourValue before = picked();
    const std::string hex = window->Label6.caption();

    QGuiApplication::clipboard()->clear();
    paste();
    EXPECT_EQ(window->Picture6.hint(), "No picture on the clipboard");
    const std::vector<QPoint> hint = hintPixels();
    ASSERT_GT(hint.size(), 40u) << "no hint to be seen";
    QRect drawn;
    for (QPoint pixel : hint) drawn |= QRect(pixel, QSize(1, 1));
    EXPECT_NEAR(drawn.center().x(), 112, 4) << "not in the middle of the viewing window";
    EXPECT_NEAR(drawn.center().y(), 31, 4);
    for (QPoint pixel : {hint.front(), hint[hint.size() / 2], hint.back()}) {
        click(inArea(pixel.x(), pixel.y()));
        EXPECT_EQ(picked(), before);
        EXPECT_EQ(window->Label6.caption(), hex);
    }

    putImage(Pattern(20, 10));
    paste();
    EXPECT_EQ(window->Picture6.hint(), "");
    EXPECT_TRUE(hintPixels().empty());
}

// One notch of the wheel is one arrow step of the bar it moves: down and up over the image or the
// backdrop around it, across with Shift or a tilting wheel, and no further than the bar's ends.
TEST_F(ViewportTest, WheelPansTheImageByTheArrowStepAndAcrossWithShift) {
    putImage(Pattern(500, 300));
    paste();
    const QPoint there = inArea(100, 30);
    TurnWheel(qwindow, there, {0, -kNotch});  // towards the user
    EXPECT_EQ(window->VScroll1.value(), 25);
    EXPECT_EQ(imagePlace(), QPoint(16, -25));
    TurnWheel(qwindow, there, {0, -kNotch}, Qt::ShiftModifier);
    EXPECT_EQ(window->HScroll1.value(), 9);
    TurnWheel(qwindow, there, {-kNotch, 0});  // tilted right
    EXPECT_EQ(window->HScroll1.value(), 34);
    EXPECT_EQ(imagePlace(), QPoint(-34, -25));
    TurnWheel(qwindow, there, {0, 3 * kNotch});
    EXPECT_EQ(window->VScroll1.value(), 0) << "it stops at the top";
    EXPECT_EQ(imagePlace(), QPoint(-34, 0));

    // A small image slides over the backdrop as its bars' arrows slide it.
    putImage(Pattern(100, 40));
    paste();
    TurnWheel(qwindow, inArea(180, 55), {0, -kNotch});
    TurnWheel(qwindow, inArea(180, 55), {0, -kNotch}, Qt::ShiftModifier);
    EXPECT_EQ(imagePlace(), QPoint(41, 23));
}

TEST_F(ViewportTest, PickAfterAWheelStepReadsThePixelNowUnderThePointer) {
    putImage(Pattern(500, 300));
    paste();
    const QPoint pointer = onImage(100, 30);
    TurnWheel(qwindow, pointer, {0, -2 * kNotch});
    click(pointer);
    EXPECT_EQ(ToRgb(picked()), ToRgb(platform::FromQRgb(PatternPixel(100, 80))));
    TurnWheel(qwindow, pointer, {0, -kNotch}, Qt::ShiftModifier);
    QTest::mousePress(qwindow, Qt::LeftButton, {}, pointer);
    EXPECT_EQ(ToRgb(picked()), ToRgb(platform::FromQRgb(PatternPixel(125, 80))));
    // During a drag the picture moves under the held pointer, and the next move picks there.
    TurnWheel(qwindow, pointer, {0, -kNotch});
    QTest::mouseMove(qwindow, pointer + QPoint(1, 0));
    EXPECT_EQ(ToRgb(picked()), ToRgb(platform::FromQRgb(PatternPixel(126, 105))));
    QTest::mouseRelease(qwindow, Qt::LeftButton, {}, pointer + QPoint(1, 0));
}

TEST_F(ViewportTest, PasteLeavesTheClipboardAsItWas) {
    const QImage picture = Pattern(40, 20);
    const QByteArray png = Encoded(picture, "PNG");
    auto* both = new QMimeData;
    both->setText("copied text");
    both->setImageData(picture);
    QGuiApplication::clipboard()->setMimeData(both);
    const QStringList formats = QGuiApplication::clipboard()->mimeData()->formats();
    paste();
    const QMimeData* held = QGuiApplication::clipboard()->mimeData();
    EXPECT_EQ(held->formats(), formats);
    EXPECT_EQ(held->text(), "copied text");
    EXPECT_EQ(qvariant_cast<QImage>(held->imageData()), picture);

    auto* encoded = new QMimeData;
    encoded->setData("image/png", png);
    encoded->setText("more text");
    QGuiApplication::clipboard()->setMimeData(encoded);
    paste();
    held = QGuiApplication::clipboard()->mimeData();
    EXPECT_EQ(held->formats(), (QStringList{"image/png", "text/plain"}));
    EXPECT_EQ(held->data("image/png"), png);
    EXPECT_EQ(held->text(), "more text");
    EXPECT_EQ(imageSize(), QSize(40, 20));
}

// The pasted picture is held once: the viewport keeps the clipboard's own image, sharing its
// pixels, instead of a copy of it.
TEST_F(ViewportTest, PastedImageSharesItsPixelsInsteadOfCopyingThem) {
    QImage picture = Pattern(300, 200);
    picture.setDotsPerMeterX(3780);
    picture.setDotsPerMeterY(3780);
    putImage(picture);
    paste();
    EXPECT_EQ(window->Picture5.picture().toQImage().constBits(), picture.constBits());
    EXPECT_EQ(window->Picture5.point(299, 199), platform::FromQRgb(PatternPixel(299, 199)));
}

// A picture stored at 72 dpi, as many programs offer theirs, was copied whole to set it to 96.
TEST_F(ViewportTest, PastedImageAtAnotherResolutionIsNotCopied) {
    QImage picture = Pattern(300, 200);
    picture.setDotsPerMeterX(2835);
    picture.setDotsPerMeterY(2835);
    putImage(picture);
    paste();
    EXPECT_EQ(window->Picture5.picture().toQImage().constBits(), picture.constBits());
    EXPECT_EQ(window->Picture5.point(299, 199), platform::FromQRgb(PatternPixel(299, 199)));
}

}  // namespace
}  // namespace window_test
