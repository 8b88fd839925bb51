// Ctrl+click on Paste Image with a colour written on the real X11 clipboard by another program
// (xclip): the colour becomes the picked colour, and Hex to Clipboard then copies it.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "e2e_fixture.h"
#include "pixel.h"
#include "support/wait.h"
#include "window_points.h"

namespace e2e {
namespace {

class TextPickE2e : public HuevaneE2eTest {
protected:
    void ctrlClickAt(QPoint at) {
        const auto clicked = session().run({"xdotool", "mousemove", "--window", window().id(),
                                            std::to_string(at.x()), std::to_string(at.y()),
                                            "keydown", "ctrl", "click", "1", "keyup", "ctrl"});
        ASSERT_TRUE(clicked.succeeded()) << clicked.describe();
    }
};

TEST_F(TextPickE2e, AColourTextOnTheClipboardBecomesThePickedColour) {
    putClipboardText("  rgb(51 102 153)\n");
    ctrlClickAt(kPasteImage);
    EXPECT_TRUE(support::waitUntil([&] {
        return pixelAt(screenshot(), kPickedSwatch.x(), kPickedSwatch.y()) ==
               Pixel::fromHex(0x336699);
    })) << "the swatch never showed the clipboard's colour";
    EXPECT_EQ(pixelAt(settledScreenshot(), kPaletteGreen.x(), kPaletteGreen.y()), kGreen)
        << "the palette stays in view";
    clickAt(kHexToClipboard.x(), kHexToClipboard.y());
    EXPECT_TRUE(support::waitUntil(
        [&] { return readClipboardText() == std::optional<std::string>("336699"); }));
}

}  // namespace
}  // namespace e2e
