// The program's main window as a user's X11 desktop meets it: caption, size, place on the
// screen, icon and what it shows at start.

#include <gtest/gtest.h>

#include <QImage>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "e2e_fixture.h"
#include "pixel.h"
#include "support/wait.h"
#include "x11_session.h"

namespace e2e {
namespace {

constexpr int kClientWidth = 490;
constexpr int kClientHeight = 392;
const Pixel kLightGrey = Pixel::fromHex(0xC0C0C0);

// The 32-bit values of a window property as xprop prints them after '='.
std::vector<long long> numbersOf(const std::string& printed) {
    std::vector<long long> numbers;
    const auto equals = printed.find('=');
    if (equals == std::string::npos) return numbers;
    std::istringstream values(printed.substr(equals + 1));
    std::string value;
    while (std::getline(values, value, ',')) numbers.push_back(std::stoll(value));
    return numbers;
}

// The icon of the given size in a _NET_WM_ICON value (width, height, then ARGB rows, for each
// size the program offers), or a null image.
QImage iconOfSize(const std::vector<long long>& property, int width, int height) {
    std::size_t at = 0;
    while (at + 2 <= property.size()) {
        const auto w = property[at];
        const auto h = property[at + 1];
        const auto start = at + 2;
        const auto end = start + static_cast<std::size_t>(w * h);
        if (w <= 0 || h <= 0 || end > property.size()) break;
        if (w == width && h == height) {
            QImage icon(width, height, QImage::Format_ARGB32);
            for (int y = 0; y < height; ++y) {
                for (int x = 0; x < width; ++x) {
                    const auto argb = property[start + static_cast<std::size_t>(y * width + x)];
                    icon.setPixel(x, y, static_cast<QRgb>(argb & 0xFFFFFFFF));
                }
            }
            return icon;
        }
        at = end;
    }
    return {};
}

using MainWindow = HuevaneE2eTest;

TEST_F(MainWindow, OpensOneWindowCaptionedHuevane) {
    EXPECT_EQ(window().windowsWithCaption().size(), 1u);
    EXPECT_EQ(window().caption(), std::optional<std::string>("Huevane..."));
}

TEST_F(MainWindow, DrawingAreaIs490By392) {
    const QRect area = window().geometry();
    EXPECT_EQ(area.width(), kClientWidth);
    EXPECT_EQ(area.height(), kClientHeight);
}

TEST_F(MainWindow, IsCentredOnTheScreen) {
    // There is no window manager, so the whole window is its drawing area.
    const QRect area = window().geometry();
    const QSize screen = X11Session::kScreenSize;
    EXPECT_NEAR(area.x(), (screen.width() - area.width()) / 2, 2);
    EXPECT_NEAR(area.y(), (screen.height() - area.height()) / 2, 2);
}

TEST_F(MainWindow, TellsTheDesktopItCannotBeResized) {
    const auto hints = window().property("WM_NORMAL_HINTS");
    ASSERT_TRUE(hints.has_value());
    EXPECT_NE(hints->find("program specified minimum size: 490 by 392"), std::string::npos)
        << *hints;
    EXPECT_NE(hints->find("program specified maximum size: 490 by 392"), std::string::npos)
        << *hints;
}

TEST_F(MainWindow, CarriesTheProgramIcon) {
    const QImage expected =
        QImage(QStringLiteral(HUEVANE_ICON_FILE)).convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(expected.size(), QSize(32, 32)) << "cannot read " HUEVANE_ICON_FILE;
    const auto property = window().property("_NET_WM_ICON", "32c");
    ASSERT_TRUE(property.has_value()) << "the window has no icon";
    const QImage icon = iconOfSize(numbersOf(*property), 32, 32);
    ASSERT_FALSE(icon.isNull()) << "the window's icon has no 32 x 32 picture";
    int differing = 0;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const QRgb want = expected.pixel(x, y);
            const QRgb got = icon.pixel(x, y);
            const bool same = qAlpha(want) == 0 ? qAlpha(got) == 0 : want == got;
            if (!same) ++differing;
        }
    }
    EXPECT_EQ(differing, 0) << "pixels of the window's icon that differ from " HUEVANE_ICON_FILE;
}

TEST_F(MainWindow, BackgroundIsLightGrey) {
    // Places of the drawing area that no control covers at start.
    const std::vector<QPoint> bare{{480, 385}, {4, 4}, {240, 100}, {485, 200}, {120, 202}};
    QImage shot;
    support::waitUntil([&] {
        shot = screenshot();
        return pixelAt(shot, 480, 385) == kLightGrey;
    });
    for (const QPoint& at : bare) {
        EXPECT_EQ(pixelAt(shot, at.x(), at.y()), kLightGrey) << "at " << at.x() << ", " << at.y();
    }
}

TEST_F(MainWindow, ShowsThePalettePictureOneScreenPixelPerPicturePixel) {
    // The palette picture fills the drawing area of its bordered box at (16, 16), so its
    // pixel (column, row) is at (17 + column, 17 + row) in the window.
    struct Sample {
        const char* name;
        int column;
        int row;
        unsigned rrggbb;
    };
    const Sample samples[] = {
        {"left edge, pure magenta", 0, 40, 0xFF00FF},
        {"magenta towards blue", 26, 40, 0x4000FF},
        {"nearly cyan", 69, 40, 0x00FDFF},
        {"pure green in the middle", 104, 40, 0x00FF00},
        {"nearly red", 173, 40, 0xFF0200},
        {"right edge, pure magenta", 208, 40, 0xFF00FF},
        {"top row, green lightened by 206", 104, 0, 0xCEFFCE},
        {"lightened magenta", 0, 14, 0xFF67FF},
        {"lightened blue-cyan", 45, 5, 0xA9F5FF},
        {"bottom row, green darkened by 203", 104, 78, 0x003400},
        {"darkened yellow", 139, 65, 0x969300},
        {"darkened red-magenta", 190, 60, 0xBB0037},
    };
    QImage shot;
    support::waitUntil([&] {
        shot = screenshot();
        return pixelAt(shot, 17 + 104, 17 + 40) == Pixel::fromHex(0x00FF00);
    });
    for (const Sample& sample : samples) {
        EXPECT_EQ(pixelAt(shot, 17 + sample.column, 17 + sample.row), Pixel::fromHex(sample.rrggbb))
            << sample.name << " (column " << sample.column << ", row " << sample.row << ")";
    }
}

}  // namespace
}  // namespace e2e
