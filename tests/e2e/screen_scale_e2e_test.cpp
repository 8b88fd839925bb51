// Exported bitmaps are made for web pages, not for the screen they were made on: on a scaled
// screen they come out the same, pixel for pixel, as on a 1x one.

#include <gtest/gtest.h>

#include <QImage>
#include <QPoint>
#include <QRect>
#include <cmath>
#include <iostream>
#include <optional>
#include <string>

#include "e2e_fixture.h"
#include "pixel.h"
#include "support/wait.h"
#include "window_points.h"

namespace e2e {
namespace {

const std::string kText = "Huevane\nshades";

struct Exports {
    QImage textImage;
    QImage swatch;
    QImage shaded;
};

bool HasInk(const QImage& image) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (Pixel::fromRgb(image.pixel(x, y)) != Pixel{}) return true;
    return false;
}

int DifferingPixels(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return a.width() * a.height();
    int differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (Pixel::fromRgb(a.pixel(x, y)) != Pixel::fromRgb(b.pixel(x, y))) ++differing;
    return differing;
}

// A click at a position of the control layout, on a window drawn `scale` times as large.
void ClickScaled(const AppWindow& window, QPoint at, double scale) {
    const auto result = window.clickAt(static_cast<int>(std::lround(at.x() * scale)),
                                       static_cast<int>(std::lround(at.y() * scale)));
    EXPECT_TRUE(result.succeeded()) << result.describe();
}

// The text image inside its frame on a window drawn `scale` times as large, a few pixels in
// from its edges so that no scaled border falls into it.
QRect ShownTextImage(double scale) {
    const QRect picture{257, 17, 193, 183};
    const int inset = static_cast<int>(std::ceil(2 * scale));
    return QRect(static_cast<int>(std::lround(picture.x() * scale)),
                 static_cast<int>(std::lround(picture.y() * scale)),
                 static_cast<int>(std::lround(picture.width() * scale)),
                 static_cast<int>(std::lround(picture.height() * scale)))
        .adjusted(inset, inset, -inset, -inset);
}

// Pastes text copied elsewhere, which renders it, and copies the text image and then the
// 7x7 swatch (of the white picked colour at start) the way a user would: once the text is
// drawn, since a click while the render runs copies the picture as far as it has got.
Exports PasteAndExport(const AppWindow& window, X11Clipboard& clipboard, double scale) {
    Exports exports;
    const auto put = clipboard.putText(kText);
    EXPECT_TRUE(put.succeeded()) << put.describe();
    ClickScaled(window, kPasteText, scale);
    EXPECT_TRUE(support::waitUntil([&] {
        return HasInk(window.clientImage(window.screenshot()).copy(ShownTextImage(scale)));
    })) << "the pasted text was not drawn";
    ClickScaled(window, kTextImageToClipboard, scale);
    EXPECT_TRUE(support::waitUntil([&] {
        exports.textImage = clipboard.png().convertToFormat(QImage::Format_RGB32);
        return exports.textImage.size() == QSize(193, 185);
    })) << "no 193 x 185 text image on the clipboard";
    EXPECT_EQ(clipboard.text(), std::optional<std::string>(kText)) << "the pasted text is gone";
    ClickScaled(window, kSevenBySevenToClipboard, scale);
    EXPECT_TRUE(support::waitUntil([&] {
        exports.swatch = clipboard.png().convertToFormat(QImage::Format_RGB32);
        return exports.swatch.size() == QSize(7, 7);
    })) << "no 7 x 7 swatch on the clipboard";
    // A blend from green to white, and a 40 x 20 shaded image of it.
    ClickScaled(window, kPaletteGreen, scale);
    ClickScaled(window, kMakeStart, scale);
    ClickScaled(window, kOpenSizePanel, scale);
    EXPECT_TRUE(window.typeText("40").succeeded());
    ClickScaled(window, kHeightBox, scale);
    EXPECT_TRUE(window.typeText("20").succeeded());
    ClickScaled(window, kShadedImageToClipboard, scale);
    EXPECT_TRUE(support::waitUntil([&] {
        exports.shaded = clipboard.png().convertToFormat(QImage::Format_RGB32);
        return exports.shaded.size() == QSize(40, 20);
    })) << "no 40 x 20 shaded image on the clipboard";
    return exports;
}

class ScreenScale : public HuevaneE2eTest {};

TEST_F(ScreenScale, ExportedBitmapsAreTheSameAtEveryScale) {
    const Exports reference = PasteAndExport(window(), clipboard(), 1.0);
    ASSERT_TRUE(HasInk(reference.textImage)) << "the text was not drawn at 1x";
    ASSERT_EQ(Pixel::fromRgb(reference.shaded.pixel(0, 0)), (Pixel{0, 255, 0}))
        << "the shaded image does not start at the green start colour";

    struct Row {
        const char* variable;
        const char* value;
        double scale;
    };
    const Row rows[] = {
        {"QT_SCALE_FACTOR", "2", 2.0},
        {"QT_SCREEN_SCALE_FACTORS", "2", 2.0},
        {"QT_SCALE_FACTOR", "1.5", 1.5},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.variable) + "=" + row.value);
        X11Session scaledSession;
        std::string error;
        ASSERT_TRUE(scaledSession.start(&error)) << "cannot start Xvfb: " << error;
        X11Clipboard scaledClipboard(scaledSession);
        AppWindow scaled(scaledSession);
        scaled.setEnvironment(row.variable, row.value);
        ASSERT_TRUE(scaled.launch(programPath(), &error)) << error;
        EXPECT_EQ(scaled.geometry().width(), std::lround(490 * row.scale))
            << "the screen is not scaled";

        const Exports exports = PasteAndExport(scaled, scaledClipboard, row.scale);
        EXPECT_EQ(DifferingPixels(exports.textImage, reference.textImage), 0)
            << "pixels of the text image that differ from the 1x export";
        EXPECT_EQ(DifferingPixels(exports.swatch, reference.swatch), 0)
            << "pixels of the 7x7 swatch that differ from the 1x export";
        EXPECT_EQ(DifferingPixels(exports.shaded, reference.shaded), 0)
            << "pixels of the shaded image that differ from the 1x export";
        if (HasFailure()) std::cout << "[ scaled program output ]\n" << scaled.log() << std::endl;
    }
}

}  // namespace
}  // namespace e2e
