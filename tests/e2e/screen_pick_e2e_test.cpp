// Shift+click on "Paste Image" and a press anywhere on the screen: the pixel under the pointer,
// in another program's window, becomes the picked colour. At every scale it is the device pixel
// under the hot spot, also the last one of a colour, where a scaled position rounded once too
// often would read its neighbour.

#include <gtest/gtest.h>

#include <QPoint>
#include <cmath>
#include <iostream>
#include <optional>
#include <string>

#include "e2e_fixture.h"
#include "support/wait.h"
#include "window_points.h"

namespace e2e {
namespace {

// In layout pixels, as at scale 1; Scaled::at turns it into device pixels before a click.
constexpr QPoint kPasteImage{64, 162};
// Three bands of three device pixels each, far from the window at every scale.
constexpr int kBandsX = 20, kBandsY = 960, kBandWidth = 3, kBandHeight = 40;
// Written as six upper-case hex digits, the form in which the copied text is compared.
// Neighbouring bands differ, so a pick that is one pixel off at an edge gives another text.
const char* const kBands[] = {"123456", "FEDCBA", "00FF00"};

class ScreenPickE2e : public HuevaneE2eTest {
protected:
    // Bundles one running program with its session, so that the same steps serve the fixture's
    // program and those started at other scales. It holds references: session, window and
    // clipboard must outlive it.
    struct Scaled {
        X11Session& session;
        AppWindow& window;
        X11Clipboard& clipboard;
        double scale;

        // At scale 1.5 the button at (64, 162) is clicked at (96, 243), at scale 2 at (128, 324).
        QPoint at(QPoint layout) const {
            return {static_cast<int>(std::lround(layout.x() * scale)),
                    static_cast<int>(std::lround(layout.y() * scale))};
        }
        support::CommandResult xdotool(std::vector<std::string> arguments) const {
            arguments.insert(arguments.begin(), "xdotool");
            return session.run(arguments);
        }
        // The helper that draws the bands is run a second time with another argument and answers
        // through its exit status.
        bool pointerGrabbed() const {
            return session.run({HUEVANE_COLOUR_BANDS, "--pointer-grabbed"}).succeeded();
        }
        // Shift+click on Paste Image, then waits for the cross: the pointer grabbed.
        void startPick() const {
            const QPoint button = at(kPasteImage);
            // One command moves, holds Shift, clicks and lets Shift go. The release has to come
            // last but must not be left out, or later clicks would count as Shift+clicks.
            const auto clicked = xdotool({"mousemove", "--window", window.id(),
                                          std::to_string(button.x()), std::to_string(button.y()),
                                          "keydown", "shift", "click", "1", "keyup", "shift"});
            ASSERT_TRUE(clicked.succeeded()) << clicked.describe();
            // A press sent before the grab would go to whatever window lies under the pointer
            // instead of ending the pick.
            ASSERT_TRUE(support::waitUntil([&] { return pointerGrabbed(); }))
                << "Shift+click on Paste Image did not take the pointer";
        }
        // The coordinates are device pixels of the whole screen, so they are neither scaled nor
        // relative to the window. Button 3 is the right one.
        void pressOnScreen(int x, int y, int button = 1) const {
            const auto pressed = xdotool({"mousemove", std::to_string(x), std::to_string(y),
                                          "click", std::to_string(button)});
            ASSERT_TRUE(pressed.succeeded()) << pressed.describe();
            ASSERT_TRUE(support::waitUntil([&] { return !pointerGrabbed(); }))
                << "the pointer stayed grabbed after the press";
        }
        // What Hex to Clipboard copies now.
        std::optional<std::string> copiedHex() const {
            const QPoint button = at(kHexToClipboard);
            EXPECT_TRUE(window.clickAt(button.x(), button.y()).succeeded());
            std::optional<std::string> text;
            // The clipboard may still hold the previous pick, so text equal to lastHex is not
            // accepted: after FEDCBA the wait goes on until, say, 123456 arrives. Successive picks
            // must therefore differ in colour. On a timeout the last text read is returned and the
            // caller's comparison judges it.
            support::waitUntil([&] {
                text = clipboard.text();
                return text && text->size() == 6 && *text != lastHex;
            });
            lastHex = text.value_or("");
            return text;
        }
        // Mutable because the steps work on a const Scaled; it starts empty, so the first copied
        // colour is accepted.
        mutable std::string lastHex;
    };

    static void StartBands(X11Session& session) {
        std::vector<std::string> argv = {HUEVANE_COLOUR_BANDS, std::to_string(kBandsX),
                                         std::to_string(kBandsY), std::to_string(kBandWidth),
                                         std::to_string(kBandHeight)};
        for (const char* band : kBands) argv.push_back(band);
        support::ChildProcess& bands = session.startClient(argv, "colour_bands.log");
        // Waits for the helper's own word that the bands are up, since an earlier press would read
        // what lay there before.
        ASSERT_TRUE(support::waitUntil([&] {
            return bands.log().find("shown") != std::string::npos;
        })) << "the colour bands did not show: "
            << bands.log();
    }

    static void PicksAndCancels(const Scaled& on) {
        StartBands(on.session);
        // The middle band begins at 20 + 3 = 23 and ends at 25; the row pressed is 960 + 20 = 980,
        // halfway down the bands.
        const int middleBand = kBandsX + kBandWidth;
        const int y = kBandsY + kBandHeight / 2;
        struct Press {
            const char* name;
            int x;
            const char* expected;
        };
        // The columns pressed are 23, 22, 25 and 26, both sides of both edges of the middle band.
        // This order makes each expected colour differ from the one before, as copiedHex needs.
        const Press presses[] = {
            {"first device pixel of FEDCBA", middleBand, "FEDCBA"},
            {"last device pixel of 123456", middleBand - 1, "123456"},
            {"last device pixel of FEDCBA", middleBand + kBandWidth - 1, "FEDCBA"},
            {"first device pixel of 00FF00", middleBand + kBandWidth, "00FF00"},
        };
        for (const Press& press : presses) {
            SCOPED_TRACE(press.name);
            on.startPick();
            on.pressOnScreen(press.x, y);
            EXPECT_EQ(on.copiedHex(), std::optional<std::string>(press.expected));
        }
        // Escape and a right press call the pick off: the hex box keeps 00FF00.
        on.startPick();
        const auto escaped = on.window.key("Escape");
        ASSERT_TRUE(escaped.succeeded()) << escaped.describe();
        EXPECT_TRUE(support::waitUntil([&] { return !on.pointerGrabbed(); }))
            << "Escape kept the cross";
        // The right press lands on FEDCBA, so a pick that went through by mistake would replace
        // 00FF00 visibly.
        on.startPick();
        on.pressOnScreen(middleBand, y, 3);
        const QPoint hex = on.at(kHexToClipboard);
        // The clipboard still holds 00FF00 from the last pick; overwriting it makes sure that the
        // text read below was copied afresh. copiedHex would not do here, as it waits for a text
        // other than the last one.
        ASSERT_TRUE(on.clipboard.putText("elsewhere").succeeded());
        ASSERT_TRUE(on.window.clickAt(hex.x(), hex.y()).succeeded());
        EXPECT_TRUE(support::waitUntil([&] { return on.clipboard.text() == "00FF00"; }))
            << "a cancelled pick changed the colour: " << on.clipboard.text().value_or("(none)");
    }
};

TEST_F(ScreenPickE2e, APressAnywhereOnTheScreenPicksItsDevicePixelAtEveryScale) {
    PicksAndCancels({session(), window(), clipboard(), 1.0, {}});
    // Kept as text so that the program gets the factor exactly as written, while std::stod gives
    // the test the same number.
    for (const char* scale : {"1.5", "2"}) {
        SCOPED_TRACE(std::string("QT_SCALE_FACTOR=") + scale);
        // Each scale gets its own X server and program. The session is declared first and so
        // destroyed last, after the clipboard and window that refer to it.
        X11Session scaledSession;
        std::string error;
        ASSERT_TRUE(scaledSession.start(&error)) << "cannot start Xvfb: " << error;
        X11Clipboard scaledClipboard(scaledSession);
        AppWindow scaled(scaledSession);
        scaled.setEnvironment("QT_SCALE_FACTOR", scale);
        ASSERT_TRUE(scaled.launch(programPath(), &error)) << error;
        PicksAndCancels({scaledSession, scaled, scaledClipboard, std::stod(scale), {}});
        if (HasFailure()) std::cout << "[ scaled program output ]\n" << scaled.log() << std::endl;
    }
}

}  // namespace
}  // namespace e2e
