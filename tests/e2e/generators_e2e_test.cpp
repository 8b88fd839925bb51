// The two generators as another program receives their output through the X11 clipboard: the
// shaded HTML of a typed text and a mirrored shaded image, each keeping what that program had
// copied in the other format.

#include <gtest/gtest.h>

#include <QImage>
#include <QPoint>
#include <optional>
#include <string>

#include "e2e_fixture.h"
#include "engine/blend.h"
#include "engine/shaded_html.h"
#include "engine/shaded_image.h"
#include "pixel.h"
#include "support/wait.h"
#include "window_points.h"

namespace e2e {
namespace {

using engine::ColourValue;
using engine::MakeColour;

constexpr QPoint kPaletteMagenta{17 + 0, 17 + 40};  // palette pixel (0, 40): pure magenta
constexpr QPoint kMakeEnd{180, 266};
constexpr QPoint kTextBox{360, 280};
constexpr QPoint kHtmlToClipboard{120, 346};
constexpr QPoint kMirror{175, 310};

// These must stay the colours that blendGreenToMagenta picks, because BarColumn derives the
// expected output from them.
const ColourValue kStart = MakeColour(0, 255, 0);
const ColourValue kEnd = MakeColour(255, 0, 255);

class Generators : public HuevaneE2eTest {
protected:
    // Returns once the swatch shows the colour, so a following click on a start or end button does
    // not overtake the pick. The assertion only leaves this helper, which is why callers wrap it
    // in ASSERT_NO_FATAL_FAILURE.
    void pick(QPoint at, unsigned rrggbb) {
        clickAt(at.x(), at.y());
        ASSERT_TRUE(support::waitUntil([&] {
            return pixelAt(screenshot(), kPickedSwatch.x(), kPickedSwatch.y()) ==
                   Pixel::fromHex(rrggbb);
        })) << "the pick did not reach the swatch";
    }
    // The bar from green to magenta, set the way a user sets it.
    void blendGreenToMagenta() {
        ASSERT_NO_FATAL_FAILURE(pick(kPaletteGreen, 0x00FF00));
        clickAt(kMakeStart.x(), kMakeStart.y());
        ASSERT_NO_FATAL_FAILURE(pick(kPaletteMagenta, 0xFF00FF));
        clickAt(kMakeEnd.x(), kMakeEnd.y());
        // The picture is dropped; the call is made for its wait until the window has stopped
        // changing.
        settledScreenshot();
    }
    // Asks the engine for the colour instead of reading the screen, so the exported bytes and
    // pixels are checked against exact values.
    static ColourValue BarColumn(int column) {
        return engine::BlendColumnColour(kStart, kEnd, column);
    }
};

TEST_F(Generators, HtmlOfATypedTextArrivesAndTheImageStays) {
    ASSERT_NO_FATAL_FAILURE(blendGreenToMagenta());
    clickAt(kTextBox.x(), kTextBox.y());
    key("ctrl+a");  // typing replaces the text the box starts with
    const std::string typed = "Hi <b> & you";
    typeText(typed);
    QImage picture(4, 3, QImage::Format_RGB32);
    picture.fill(qRgb(0x12, 0x34, 0x56));
    // Copied before the export, so that the last check can tell whether the export kept it.
    putClipboardPng(picture);
    clickAt(kHtmlToClipboard.x(), kHtmlToClipboard.y());

    engine::ShadedHtmlBuilder builder;
    builder.Begin("", 1);
    const long long n = static_cast<long long>(typed.size());
    // Positions count from 1 up to n, 12 for this text, while substr counts from 0. Taking one
    // byte as one character holds only because the text is ASCII.
    for (long long i = 1; i <= n; ++i) {
        builder.AddCharacter(std::string_view(typed).substr(static_cast<std::size_t>(i - 1), 1),
                             engine::ToHexText(BarColumn(engine::TextSampleColumn(n, i))), false,
                             false);
    }
    const std::string built = builder.Finish();
    // The first '>' ends the opening font tag, so the body starts right after it.
    const std::string body = built.substr(built.find('>') + 1);  // the face is the machine's

    std::optional<std::string> html;
    // Until the export arrives there may be no text at all, so the optional is tested before it is
    // searched.
    ASSERT_TRUE(support::waitUntil([&] {
        html = readClipboardText();
        return html && html->find("<font color") != std::string::npos;
    })) << "clipboard text: "
        << html.value_or("(none)");
    // Searching backwards from position 0 can match only at the very start, so this checks the
    // prefix.
    EXPECT_EQ(html->rfind("<font face=\"", 0), 0u) << *html;
    EXPECT_NE(html->find("\" size=1>"), std::string::npos) << *html;
    EXPECT_EQ(html->substr(html->find('>') + 1), body);
    // Decoding a PNG may yield another pixel format, so the image is brought to the picture's
    // format before the two are compared.
    EXPECT_EQ(readClipboardPng().convertToFormat(QImage::Format_RGB32), picture);
}

TEST_F(Generators, MirroredShadedImageArrivesAndTheTextStays) {
    ASSERT_NO_FATAL_FAILURE(blendGreenToMagenta());
    putClipboardText("copied elsewhere");
    clickAt(kOpenSizePanel.x(), kOpenSizePanel.y());
    // Waits for the opened panel to finish drawing before the digits are typed into it.
    settledScreenshot();
    typeText("300");  // the panel gives the width box the focus
    clickAt(kHeightBox.x(), kHeightBox.y());
    typeText("40");
    clickAt(kMirror.x(), kMirror.y());
    clickAt(kShadedImageToClipboard.x(), kShadedImageToClipboard.y());

    QImage image;
    // A null image has size 0 x 0, so the wait goes on while the clipboard offers no picture yet.
    ASSERT_TRUE(support::waitUntil([&] {
        image = readClipboardPng();
        return image.size() == QSize(300, 40);
    })) << "no 300 x 40 image on the clipboard: "
        << image.width() << " x " << image.height();
    // The plan is made for the typed width of 300 with mirroring on. Each entry pairs a position
    // across the image with the bar column whose colour belongs there.
    for (const engine::ShadedLine& line : engine::ShadedLinePlan(300, true)) {
        const engine::Channels c = engine::SplitChannels(BarColumn(line.column));
        // The first and last of the 40 rows, which shows that the shading runs the full height.
        for (int y : {0, 39}) {
            ASSERT_EQ(Pixel::fromRgb(image.pixel(line.position, y)),
                      (Pixel{c.red, c.green, c.blue}))
                << "column " << line.position << ", row " << y;
        }
    }
    // Read only after the image has arrived, so it shows the text as the export left it.
    EXPECT_EQ(readClipboardText(), std::optional<std::string>("copied elsewhere"));
}

}  // namespace
}  // namespace e2e
