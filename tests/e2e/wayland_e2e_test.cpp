// The program in a Wayland session without X11: its window keeps its fixed size, and its
// exports reach other Wayland programs through the Wayland clipboard, each keeping what they
// had copied in the other format.

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <algorithm>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "child_process.h"
#include "e2e_fixture.h"
#include "pixel.h"
#include "wait.h"
#include "wayland_session.h"
#include "window_points.h"
#include "x11_session.h"

namespace e2e {
namespace {

constexpr QSize kClientSize{490, 392};
const Pixel kFormBackground = Pixel::fromHex(0xC0C0C0);

// Where the window's drawing area is on the output: the box around the pixels of its light
// grey background, which fills the margins around its controls. The shell draws nothing of
// that colour and, unlike an X11 window, a Wayland window cannot be asked where it is.
QRect ClientArea(const QImage& screenshot) {
    const QImage shot = screenshot.convertToFormat(QImage::Format_RGB32);  // 4 bytes a pixel
    QRect area;
    for (int y = 0; y < shot.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(shot.constScanLine(y));
        for (int x = 0; x < shot.width(); ++x) {
            if (Pixel::fromRgb(row[x]) == kFormBackground) area |= QRect(x, y, 1, 1);
        }
    }
    return area;
}

bool OnlyLosslessImages(const std::vector<std::string>& types) {
    return std::all_of(types.begin(), types.end(), [](const std::string& type) {
        return type.rfind("image/", 0) != 0 || type == "image/png" || type == "image/bmp";
    });
}

class WaylandE2e : public ::testing::Test {
protected:
    void SetUp() override {
        if (HuevaneE2eTest::programPath().empty()) GTEST_SKIP() << "built without the program";
        for (const std::string& missing :
             {X11Session::missingProgramsMessage(), WaylandSession::missingProgramsMessage()}) {
            if (!missing.empty()) GTEST_SKIP() << missing;
        }
        std::string error;
        ASSERT_TRUE(x11.start(&error)) << "cannot start Xvfb: " << error;
        wayland = std::make_unique<WaylandSession>(x11);
        ASSERT_TRUE(wayland->start(&error)) << error;
        program = &wayland->startClient({HuevaneE2eTest::programPath()}, "huevane.log");
        ASSERT_TRUE(program->started()) << program->startError();
        ASSERT_TRUE(waitUntilShown()) << "no window appeared; the program " << state();
    }

    void TearDown() override {
        if (HasFailure()) {
            if (program != nullptr) std::cout << "[ program output ]\n" << program->log() << "\n";
            if (wayland) std::cout << "[ Weston output ]\n" << wayland->log() << std::endl;
        }
        wayland.reset();
        x11.stop();
    }

    std::string state() {
        if (program->running()) return "runs";
        const auto code = program->exitCode();
        return code ? "exited with status " + std::to_string(*code) : "ended by a signal";
    }

    // Waits until the window is drawn and stays the same; remembers where it is.
    bool waitUntilShown() {
        QImage previous;
        const bool settled = waitUntil(
            [&] {
                if (!program->running()) return true;
                const QImage shot = wayland->screenshot();
                const QRect area = ClientArea(shot);
                const QImage client = area.isEmpty() ? QImage() : shot.copy(area);
                const bool same = !client.isNull() && client == previous;
                previous = client;
                clientArea = area;
                return same;
            },
            std::chrono::seconds(30), std::chrono::milliseconds(200));
        return settled && program->running();
    }

    void clickAt(QPoint at) {
        const auto result = wayland->clickAt(clientArea.topLeft() + at);
        EXPECT_TRUE(result.succeeded()) << result.describe();
    }

    void copy(const std::string& type, const std::string& bytes) {
        const auto result = wayland->copy(type, bytes);
        EXPECT_TRUE(result.succeeded()) << result.describe();
    }

    void pickGreen() {
        clickAt(kPaletteGreen);
        ASSERT_TRUE(waitUntil([&] {
            const QImage shot = wayland->screenshot();
            const QPoint at = clientArea.topLeft() + kPickedSwatch;
            return shot.valid(at) && Pixel::fromRgb(shot.pixel(at)) == kGreen;
        })) << "the pick did not reach the swatch";
    }

    X11Session x11;
    std::unique_ptr<WaylandSession> wayland;
    ChildProcess* program = nullptr;
    QRect clientArea;
};

// The kiosk shell asks every window to fill the output; a fixed-size window stays as it is.
TEST_F(WaylandE2e, WindowKeepsItsFixedSizeWhenAskedToFillTheScreen) {
    EXPECT_EQ(clientArea.width(), kClientSize.width());
    EXPECT_EQ(clientArea.height(), kClientSize.height());
}

TEST_F(WaylandE2e, HexExportArrivesAndKeepsTheImageAnotherProgramCopied) {
    QImage picture(5, 4, QImage::Format_RGB32);
    picture.fill(qRgb(0x12, 0x34, 0x56));
    picture.setPixel(4, 3, qRgb(0xFE, 0xDC, 0xBA));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(picture.save(&buffer, "PNG"));
    copy("image/png", png.toStdString());
    ASSERT_NO_FATAL_FAILURE(pickGreen());

    clickAt(kHexToClipboard);
    ASSERT_TRUE(waitUntil([&] { return wayland->paste("text/plain") == "00FF00"; }))
        << "clipboard text: " << wayland->paste("text/plain").value_or("(none)");
    const QImage kept = wayland->pastePng().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(kept, picture) << "image on the clipboard: " << kept.width() << " x "
                             << kept.height();
    EXPECT_TRUE(OnlyLosslessImages(wayland->types()));
}

TEST_F(WaylandE2e, SevenBySevenExportArrivesAndKeepsTheTextAnotherProgramCopied) {
    copy("text/plain;charset=utf-8", "copied elsewhere");
    ASSERT_NO_FATAL_FAILURE(pickGreen());

    clickAt(kSevenBySevenToClipboard);
    QImage swatch;
    ASSERT_TRUE(waitUntil([&] {
        swatch = wayland->pastePng();
        return swatch.size() == QSize(7, 7);
    })) << "no 7 x 7 image on the clipboard";
    EXPECT_TRUE(IsFilledWith(swatch, kGreen));
    EXPECT_EQ(wayland->paste("text/plain"), std::optional<std::string>("copied elsewhere"));
    EXPECT_TRUE(OnlyLosslessImages(wayland->types()));
}

}  // namespace
}  // namespace e2e
