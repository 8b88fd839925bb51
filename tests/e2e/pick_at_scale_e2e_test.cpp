// A pick takes the pixel under the pointer on a scaled screen: where one pixel of a picture is
// shown as several device pixels, a press on the first or the last of them reads that pixel, on
// X11 scaled by Qt and on Weston scaled by the compositor.

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <cmath>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <utility>

#include "app_window.h"
#include "e2e_fixture.h"
#include "engine/palette.h"
#include "pixel.h"
#include "support/child_process.h"
#include "support/wait.h"
#include "wayland_session.h"
#include "window_points.h"
#include "x11_clipboard.h"
#include "x11_session.h"

namespace e2e {
namespace {

constexpr QPoint kPasteImage{64, 162};
constexpr QSize kClientSize{490, 392};

// Red tells the column and green the row, so that every pixel differs from its neighbours.
QRgb PatternPixel(int x, int y) { return qRgb((x * 2) & 0xFF, (y * 4) & 0xFF, 0x56); }

QImage Pattern() {
    QImage image(120, 60, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, PatternPixel(x, y));
    return image;
}

// Two neighbouring pixels of a picture, at their places in the control layout: a wrong pick
// of one reads the other or a pixel beside it.
struct Source {
    const char* name;
    QPoint first;
};
// A palette pixel that differs from its four neighbours, as does the one below and right of it:
// near green in the lightened rows (the middle rows are pure hues, alike down each column).
QPoint DistinctPalettePixel() {
    const auto distinct = [](int x, int y) {
        const engine::ColourValue colour = engine::PalettePixel(x, y);
        return colour != engine::PalettePixel(x - 1, y) &&
               colour != engine::PalettePixel(x + 1, y) &&
               colour != engine::PalettePixel(x, y - 1) && colour != engine::PalettePixel(x, y + 1);
    };
    for (int y = 10; y < 30; ++y)
        for (int x = 90; x < 120; ++x)
            if (distinct(x, y) && distinct(x + 1, y + 1)) return {x, y};
    return {104, 40};
}

// The palette's drawing area starts at (17, 17); the pasted image at (33, 17).
const Source kPalette{"the palette", QPoint(17, 17) + DistinctPalettePixel()};
const Source kPastedImage{"the pasted image", {33 + 20, 17 + 10}};

// The program's window as a test of picking sees it: its client area in device pixels, and a
// click at a device pixel of it.
struct ScaledWindow {
    double scale;
    std::function<QImage()> clientImage;
    std::function<bool(QPoint)> clickAt;
};

// The device pixels that show one picture pixel: the run of its colour around the device pixel
// under the middle of the layout pixel.
struct DevicePixels {
    QRect area;
    Pixel colour;
};

std::optional<DevicePixels> DevicePixelsOf(const QImage& client, QPoint layoutPixel, double scale) {
    const QPoint middle(static_cast<int>(std::floor((layoutPixel.x() + 0.5) * scale)),
                        static_cast<int>(std::floor((layoutPixel.y() + 0.5) * scale)));
    if (!client.valid(middle)) return std::nullopt;
    const QRgb colour = client.pixel(middle);
    const auto same = [&](int x, int y) {
        return client.valid(x, y) && client.pixel(x, y) == colour;
    };
    QRect area(middle, middle);
    while (same(area.left() - 1, middle.y())) area.setLeft(area.left() - 1);
    while (same(area.right() + 1, middle.y())) area.setRight(area.right() + 1);
    while (same(middle.x(), area.top() - 1)) area.setTop(area.top() - 1);
    while (same(middle.x(), area.bottom() + 1)) area.setBottom(area.bottom() + 1);
    return DevicePixels{area, Pixel::fromRgb(colour)};
}

// The client area once the program has painted it and it stays the same.
QImage SettledClient(const ScaledWindow& window) {
    QImage previous, current;
    support::waitUntil([&] {
        previous = std::exchange(current, window.clientImage());
        return !current.isNull() && current == previous;
    });
    return current;
}

// Presses the first and the last device pixel of two neighbouring picture pixels, in an order
// where each press changes the picked colour, and checks the swatch after each.
void ExpectPicksUnderThePointer(const ScaledWindow& window, const Source& source) {
    SCOPED_TRACE(source.name);
    const QImage client = SettledClient(window);
    const std::optional<DevicePixels> a = DevicePixelsOf(client, source.first, window.scale);
    const std::optional<DevicePixels> b =
        DevicePixelsOf(client, source.first + QPoint(1, 1), window.scale);
    ASSERT_TRUE(a && b) << "the picture is not on the screen";
    // Neighbours of other colours bound each run to the pixel itself.
    const int widest = static_cast<int>(std::ceil(window.scale));
    for (const DevicePixels& pixels : {*a, *b})
        ASSERT_LE(std::max(pixels.area.width(), pixels.area.height()), widest)
            << "the run of " << pixels.colour << " is wider than one picture pixel";

    const QPoint swatch(static_cast<int>(std::floor((kPickedSwatch.x() + 0.5) * window.scale)),
                        static_cast<int>(std::floor((kPickedSwatch.y() + 0.5) * window.scale)));
    struct Press {
        const char* which;
        QPoint at;
        Pixel colour;
    };
    const Press presses[] = {
        {"first device pixel of the first", a->area.topLeft(), a->colour},
        {"last device pixel of the second", b->area.bottomRight(), b->colour},
        {"last device pixel of the first", a->area.bottomRight(), a->colour},
        {"first device pixel of the second", b->area.topLeft(), b->colour},
    };
    for (const Press& press : presses) {
        ASSERT_TRUE(window.clickAt(press.at)) << "cannot click";
        Pixel shown;
        EXPECT_TRUE(support::waitUntil([&] {
            const QImage now = window.clientImage();
            shown = now.valid(swatch) ? Pixel::fromRgb(now.pixel(swatch)) : Pixel{};
            return shown == press.colour;
        })) << "a press on the "
            << press.which << " pixel, at device pixel (" << press.at.x() << ", " << press.at.y()
            << "), picked " << shown << " where the screen shows " << press.colour;
    }
}

// Waits until the pasted pattern is shown where the image lies.
bool ShowsPattern(const ScaledWindow& window) {
    return support::waitUntil([&] {
        const std::optional<DevicePixels> shown =
            DevicePixelsOf(window.clientImage(), kPastedImage.first, window.scale);
        return shown && shown->colour == Pixel::fromRgb(PatternPixel(20, 10));
    });
}

QPoint LayoutToDevice(QPoint at, double scale) {
    return {static_cast<int>(std::lround(at.x() * scale)),
            static_cast<int>(std::lround(at.y() * scale))};
}

class PickAtScaleOnX11 : public ::testing::TestWithParam<double> {};

// One program started on each scale, picked from the palette and then from a pasted image.
TEST_P(PickAtScaleOnX11, PressOnEitherEndOfAPixelPicksThatPixel) {
    if (HuevaneE2eTest::programPath().empty()) GTEST_SKIP() << "built without the program";
    if (const std::string missing = X11Session::missingProgramsMessage(); !missing.empty())
        GTEST_SKIP() << missing;
    const double scale = GetParam();
    X11Session session;
    std::string error;
    ASSERT_TRUE(session.start(&error)) << "cannot start Xvfb: " << error;
    X11Clipboard clipboard(session);
    AppWindow app(session);
    std::ostringstream factor;
    factor << scale;
    app.setEnvironment("QT_SCALE_FACTOR", factor.str());
    ASSERT_TRUE(app.launch(HuevaneE2eTest::programPath(), &error)) << error;
    ASSERT_EQ(app.geometry().width(), std::lround(kClientSize.width() * scale))
        << "the screen is not scaled";
    const ScaledWindow window{scale, [&] { return app.clientImage(app.screenshot()); },
                              [&](QPoint at) { return app.clickAt(at.x(), at.y()).succeeded(); }};

    ExpectPicksUnderThePointer(window, kPalette);
    ASSERT_TRUE(clipboard.putPng(Pattern()).succeeded());
    ASSERT_TRUE(window.clickAt(LayoutToDevice(kPasteImage, scale)));
    ASSERT_TRUE(ShowsPattern(window)) << "the pasted image is not shown";
    ExpectPicksUnderThePointer(window, kPastedImage);
    if (HasFailure()) std::cout << "[ program output ]\n" << app.log() << std::endl;
}

INSTANTIATE_TEST_SUITE_P(Scales, PickAtScaleOnX11, ::testing::Values(1.0, 1.25, 1.5, 1.75, 2.0),
                         [](const ::testing::TestParamInfo<double>& info) {
                             return "Scale" + std::to_string(std::lround(info.param * 100));
                         });

QByteArray PngBytes(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Weston scales its output by 2 and the program draws at that scale itself.
TEST(PickAtScaleOnWeston, PressOnEitherEndOfAPixelPicksThatPixelAtScaleTwo) {
    if (HuevaneE2eTest::programPath().empty()) GTEST_SKIP() << "built without the program";
    for (const std::string& missing :
         {X11Session::missingProgramsMessage(), WaylandSession::missingProgramsMessage()}) {
        if (!missing.empty()) GTEST_SKIP() << missing;
    }
    constexpr int kScale = 2;
    X11Session x11;
    std::string error;
    ASSERT_TRUE(x11.start(&error)) << "cannot start Xvfb: " << error;
    WaylandSession wayland(x11, WaylandSession::Shell::kiosk, kScale);
    ASSERT_TRUE(wayland.start(&error)) << error;
    support::ChildProcess& program =
        wayland.startClient({HuevaneE2eTest::programPath()}, "huevane.log");
    ASSERT_TRUE(program.started()) << program.startError();
    QRect area;
    ASSERT_TRUE(support::waitUntil(
        [&] {
            area = FormAreaOnOutput(wayland.screenshot());
            return area.size() == kClientSize * kScale;
        },
        std::chrono::seconds(30), std::chrono::milliseconds(200)))
        << "no window of " << kClientSize.width() * kScale << " device pixels across; found "
        << area.width() << " x " << area.height();
    const ScaledWindow window{
        kScale, [&] { return wayland.screenshot().copy(area); },
        [&](QPoint at) { return wayland.clickAt(area.topLeft() + at).succeeded(); }};

    ExpectPicksUnderThePointer(window, kPalette);
    const QByteArray png = PngBytes(Pattern());
    ASSERT_TRUE(wayland.copy("image/png", png.toStdString()).succeeded());
    ASSERT_TRUE(window.clickAt(LayoutToDevice(kPasteImage, kScale)));
    ASSERT_TRUE(ShowsPattern(window)) << "the pasted image is not shown";
    ExpectPicksUnderThePointer(window, kPastedImage);
    if (HasFailure())
        std::cout << "[ program output ]\n"
                  << program.log() << "\n[ Weston output ]\n"
                  << wayland.log() << std::endl;
}

}  // namespace
}  // namespace e2e
