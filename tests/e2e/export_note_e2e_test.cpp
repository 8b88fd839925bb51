// The note an export shows at its button, on a real X server: it shows below the button after
// the click and is gone again afterwards, leaving the window as it was.

#include <gtest/gtest.h>

#include <QImage>
#include <QRect>
#include <optional>
#include <string>

#include "e2e_fixture.h"
#include "pixel.h"
#include "support/wait.h"
#include "window_points.h"

namespace e2e {
namespace {

// Where the note of "Hex to Clipboard" goes: below the button, from its left edge on, over the top
// of "7x7 to Clipboard".
const QRect kBelowHexButton(128, 173, 150, 22);

bool SameIn(const QImage& a, const QImage& b, const QRect& area) {
    return a.copy(area) == b.copy(area);
}

class ExportNoteE2e : public HuevaneE2eTest {};

TEST_F(ExportNoteE2e, HexExportShowsItsNoteBelowTheButtonAndItGoesAgain) {
    clickAt(kPaletteGreen.x(), kPaletteGreen.y());
    ASSERT_TRUE(support::waitUntil([&] {
        return pixelAt(screenshot(), kPickedSwatch.x(), kPickedSwatch.y()) == kGreen;
    })) << "the pick did not reach the swatch";
    window().parkPointer();
    const QImage before = window().clientImage(settledScreenshot());

    clickAt(kHexToClipboard.x(), kHexToClipboard.y());
    EXPECT_TRUE(support::waitUntil([&] {
        return !SameIn(window().clientImage(screenshot()), before, kBelowHexButton);
    })) << "no note below the button";
    EXPECT_TRUE(support::waitUntil(
        [&] { return readClipboardText() == std::optional<std::string>("00FF00"); }));

    window().parkPointer();
    EXPECT_TRUE(support::waitUntil([&] {
        return SameIn(window().clientImage(screenshot()), before, kBelowHexButton);
    })) << "the note stayed";
}

}  // namespace
}  // namespace e2e
