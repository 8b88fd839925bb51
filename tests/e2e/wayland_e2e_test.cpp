// The program in a Wayland session without X11: its window keeps its fixed size, and its
// exports reach other Wayland programs through the Wayland clipboard, each keeping what they
// had copied in the other format.

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <algorithm>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "e2e_fixture.h"
#include "pixel.h"
#include "support/child_process.h"
#include "support/wait.h"
#include "wayland_session.h"
#include "window_points.h"
#include "x11_session.h"

namespace e2e {
namespace {

constexpr QSize kClientSize{490, 392};

bool OnlyLosslessImages(const std::vector<std::string>& types) {
    return std::all_of(types.begin(), types.end(), [](const std::string& type) {
        return type.rfind("image/", 0) != 0 || type == "image/png" || type == "image/bmp";
    });
}

class WaylandE2e : public ::testing::Test {
protected:
    virtual WaylandSession::Shell shell() const { return WaylandSession::Shell::kiosk; }

    void SetUp() override {
        if (HuevaneE2eTest::programPath().empty()) GTEST_SKIP() << "built without the program";
        for (const std::string& missing :
             {X11Session::missingProgramsMessage(), WaylandSession::missingProgramsMessage()}) {
            if (!missing.empty()) GTEST_SKIP() << missing;
        }
        std::string error;
        ASSERT_TRUE(x11.start(&error)) << "cannot start Xvfb: " << error;
        wayland = std::make_unique<WaylandSession>(x11, shell());
        ASSERT_TRUE(wayland->start(&error)) << error;
        program =
            &x11.startClient({HuevaneE2eTest::programPath()}, programEnvironment(), "huevane.log");
        ASSERT_TRUE(program->started()) << program->startError();
        ASSERT_TRUE(waitUntilShown()) << "no window appeared; the program " << state();
    }

    // What the program is started with, once Weston runs.
    virtual support::ProcessEnvironment programEnvironment() {
        return wayland->clientEnvironment();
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
        const bool settled = support::waitUntil(
            [&] {
                if (!program->running()) return true;
                const QImage shot = wayland->screenshot();
                const QRect area = FormAreaOnOutput(shot);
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
        ASSERT_TRUE(support::waitUntil([&] {
            const QImage shot = wayland->screenshot();
            const QPoint at = clientArea.topLeft() + kPickedSwatch;
            return shot.valid(at) && Pixel::fromRgb(shot.pixel(at)) == kGreen;
        })) << "the pick did not reach the swatch";
    }

    X11Session x11;
    std::unique_ptr<WaylandSession> wayland;
    support::ChildProcess* program = nullptr;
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
    ASSERT_TRUE(support::waitUntil([&] { return wayland->paste("text/plain") == "00FF00"; }))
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
    ASSERT_TRUE(support::waitUntil([&] {
        swatch = wayland->pastePng();
        return swatch.size() == QSize(7, 7);
    })) << "no 7 x 7 image on the clipboard";
    EXPECT_TRUE(IsFilledWith(swatch, kGreen));
    EXPECT_EQ(wayland->paste("text/plain"), std::optional<std::string>("copied elsewhere"));
    EXPECT_TRUE(OnlyLosslessImages(wayland->types()));
}

// Where the title bar that Qt draws on Wayland has its maximise button, from the window's
// drawing area (measured on a screenshot: the bar is 30 pixels high, its buttons 18 pixels wide
// at its right end).
constexpr QPoint kMaximiseButton{453, -15};
constexpr QPoint kTextBox{360, 280};
constexpr QPoint kHtmlToClipboard{120, 346};

// What a piece of HTML says once its tags are taken out.
std::string TextOfHtml(const std::string& html) {
    std::string text;
    bool inTag = false;
    for (const char c : html) {
        if (c == '<') inTag = true;
        if (!inTag) text += c;
        if (c == '>') inTag = false;
    }
    return text;
}

// With the program's requests to the compositor written to its log, as libwayland does when
// asked.
class WaylandRequestsE2e : public WaylandE2e {
protected:
    support::ProcessEnvironment programEnvironment() override {
        auto environment = WaylandE2e::programEnvironment();
        environment.set("WAYLAND_DEBUG", "client");
        return environment;
    }
};

// A Wayland desktop ties a window to its desktop entry, and so to the name and icon that its
// task bar and switcher show, by the app id the window gives: the entry's file name without
// ".desktop".
TEST_F(WaylandRequestsE2e, TheWindowsAppIdNamesItsDesktopEntry) {
    const std::string log = program->log();
    const std::string request = "set_app_id(\"";
    const std::size_t at = log.find(request);
    ASSERT_NE(at, std::string::npos) << "the window gave no app id";
    const std::size_t start = at + request.size();
    const std::string appId = log.substr(start, log.find('"', start) - start);
    EXPECT_EQ(appId + ".desktop", std::filesystem::path(HUEVANE_DESKTOP_ENTRY).filename().string());
}

// On a desktop, where the compositor maximises a window when asked and then requires it to
// fill the screen, exactly.
class WaylandDesktopE2e : public WaylandE2e {
protected:
    WaylandSession::Shell shell() const override { return WaylandSession::Shell::desktop; }

    // libwayland then writes every message the program sends or receives to its log, so that
    // a test sees when the program has answered the compositor.
    support::ProcessEnvironment programEnvironment() override {
        support::ProcessEnvironment environment = WaylandE2e::programEnvironment();
        environment.set("WAYLAND_DEBUG", "client");
        return environment;
    }

    // Where the program's log has the last message of this kind, sent by the program (" -> ")
    // or received by it, and how many there are: the lines that hold every part.
    struct Logged {
        std::size_t count = 0, last = 0;
    };
    Logged logged(std::initializer_list<std::string_view> parts) const {
        const std::string log = program->log();
        Logged found;
        for (std::size_t at = 0; at < log.size();) {
            const std::size_t end = std::min(log.find('\n', at), log.size());
            const std::string_view line(log.data() + at, end - at);
            if (std::all_of(parts.begin(), parts.end(), [&](std::string_view part) {
                    return line.find(part) != std::string_view::npos;
                })) {
                ++found.count;
                found.last = at;
            }
            at = end + 1;
        }
        return found;
    }

    // An export by "HTML Text Image Code to Clipboard", plain or with Shift, reaches the
    // clipboard: its text holds what was typed, in the form asked for.
    void expectExported(const std::string& typed, bool web) {
        const QPoint at = clientArea.topLeft() + kHtmlToClipboard;
        std::vector<std::string> click{
            "xdotool", "mousemove", std::to_string(at.x()), std::to_string(at.y()), "click", "1"};
        if (web) {
            click.insert(click.begin() + 4, {"keydown", "shift"});
            click.insert(click.end(), {"keyup", "shift"});
        }
        EXPECT_TRUE(x11.run(click).succeeded());
        std::optional<std::string> html;
        EXPECT_TRUE(support::waitUntil([&] {
            html = wayland->paste("text/plain");
            return html && TextOfHtml(*html).find(typed) != std::string::npos &&
                   (html->rfind("<font", 0) == 0) == !web;
        })) << "clipboard text: "
            << html.value_or("(none)");
    }
};

struct StateRequest {
    const char* name;
    support::CommandResult (*request)(const WaylandSession& wayland, QRect clientArea);
    // Refused by a new surface, which the window is shown on again; kept otherwise.
    bool refused;
};

// The maximise button of a fixed-size window ended the program with a protocol error (its
// frame did not fill the screen), and the typed text with it; so did Weston's maximise key.
TEST_F(WaylandDesktopE2e, MaximisingTheFixedSizeWindowEndedTheProgramAndItsText) {
    clickAt(kTextBox);
    EXPECT_TRUE(wayland->pressKeys("ctrl+a").succeeded());
    const std::string typed = "kept";
    const auto typing = x11.run({"xdotool", "type", "--delay", "20", "--", typed});
    ASSERT_TRUE(typing.succeeded()) << typing.describe();

    // Not among them: a double click on the title bar, where Qt's title bar starts a move at
    // each press (xdg_toplevel.move in the protocol log) and asks for no other state.
    const StateRequest requests[] = {
        {"the title bar's maximise button",
         [](const WaylandSession& session, QRect area) {
             return session.clickAt(area.topLeft() + kMaximiseButton);
         },
         true},
        {"Weston's maximise key",
         [](const WaylandSession& session, QRect area) {
             const auto focused = session.clickAt(area.topLeft() + kTextBox);
             return focused.succeeded() ? session.pressKeys("super+shift+m") : focused;
         },
         true},
        {"Weston's fullscreen key",
         [](const WaylandSession& session, QRect area) {
             const auto focused = session.clickAt(area.topLeft() + kTextBox);
             return focused.succeeded() ? session.pressKeys("super+shift+f") : focused;
         },
         false},
    };
    bool web = false;
    for (const auto& request : requests) {
        SCOPED_TRACE(request.name);
        const Logged toplevels = logged({" -> ", ".get_toplevel("});
        const Logged answers = logged({" -> ", ".ack_configure("});
        const auto result = request.request(*wayland, clientArea);
        EXPECT_TRUE(result.succeeded()) << result.describe();
        // The compositor's new state has reached the program and it has answered: a refused
        // one with a new surface, itself configured, a kept one on the surface it has.
        // The compositor's new state has reached the program and it has answered: a refused
        // one with a new surface, configured and given the keyboard, a kept one on the surface
        // it has.
        ASSERT_TRUE(support::waitUntil([&] {
            if (!program->running()) return true;
            if (!request.refused) return logged({" -> ", ".ack_configure("}).count > answers.count;
            const Logged created = logged({" -> ", ".get_toplevel("});
            return created.count > toplevels.count &&
                   logged({" -> ", ".ack_configure("}).last > created.last &&
                   logged({"wl_keyboard@", ".enter("}).last > created.last;
        })) << "the program did not answer the compositor";
        ASSERT_TRUE(waitUntilShown()) << "the window is gone; the program " << state();
        EXPECT_EQ(clientArea.size(), kClientSize);
        // An export right after, in the other form than the last, so that it is seen to arrive.
        web = !web;
        expectExported(typed, web);
    }
}

// Weston's fullscreen key centres the window at its size, and every control that shows a
// picture turned black, and stayed black after the key again. What the window shows is painted
// again at each change (the palette, the strip, the blend bar and the swatches, left of the text
// box whose caret blinks).
TEST_F(WaylandDesktopE2e, TheFullscreenKeyLeavesTheWindowShowingWhatItShowed) {
    const QRect pictures(0, 0, 240, kClientSize.height());
    const QImage before = wayland->screenshot().copy(pictures.translated(clientArea.topLeft()));
    for (const char* when : {"in fullscreen", "after fullscreen"}) {
        SCOPED_TRACE(when);
        const QRect placed = clientArea;
        clickAt(kTextBox);
        EXPECT_TRUE(wayland->pressKeys("super+shift+f").succeeded());
        ASSERT_TRUE(support::waitUntil([&] {
            return FormAreaOnOutput(wayland->screenshot()) != placed;
        })) << "the window did not move";
        ASSERT_TRUE(waitUntilShown()) << "the window is gone; the program " << state();
        EXPECT_EQ(clientArea.size(), kClientSize);
        EXPECT_TRUE(wayland->screenshot().copy(pictures.translated(clientArea.topLeft())) ==
                    before);
    }
}

// Shift+click on Paste Image asks the desktop's portal to pick, here a portal of the test's own
// on a private session bus; the window answers while the portal keeps it waiting.
class PortalPickE2e : public WaylandE2e {
protected:
    support::ProcessEnvironment programEnvironment() override {
        support::ProcessEnvironment environment = wayland->clientEnvironment();
        const std::string socket = x11.scratchPath("bus");
        support::ChildProcess& bus = x11.startClient(
            {"dbus-daemon", "--session", "--nofork", "--address=unix:path=" + socket}, environment,
            "dbus.log");
        const bool listening = support::waitUntil([&] {
            std::error_code ignored;
            return !bus.running() || std::filesystem::exists(socket, ignored);
        });
        EXPECT_TRUE(listening && bus.running()) << "no session bus: " << bus.log();
        environment.set("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + socket);
        portal = &x11.startClient({kFakePortal, "pick:0.2,0.4,0.6", "refuse", "cancel", "silent"},
                                  environment, "portal.log");
        EXPECT_TRUE(support::waitUntil([&] { return portalSaid("ready"); })) << portal->log();
        return environment;
    }

    bool portalSaid(const std::string& line) const {
        return portal->log().find(line + "\n") != std::string::npos;
    }
    // A press on the form's bare background first gives the window the keyboard, as a user's
    // window has it: wl-copy takes it for a moment to place its text, and Shift held with no
    // window focused would reach the program only after the click it goes with.
    void shiftClickPasteImage() {
        const QPoint bare = clientArea.topLeft() + kFormBackground;
        const QPoint at = clientArea.topLeft() + kPasteImage;
        const auto clicked =
            x11.run({"xdotool", "mousemove", std::to_string(bare.x()), std::to_string(bare.y()),
                     "click", "1", "mousemove", std::to_string(at.x()), std::to_string(at.y()),
                     "keydown", "shift", "click", "1", "keyup", "shift"});
        EXPECT_TRUE(clicked.succeeded()) << clicked.describe();
    }
    // What Hex to Clipboard copies now, once it differs from `before`.
    std::optional<std::string> copiedHex(const std::string& before) {
        clickAt(kHexToClipboard);
        std::optional<std::string> text;
        support::waitUntil([&] {
            text = wayland->paste("text/plain");
            return text && *text != before;
        });
        return text;
    }

    static constexpr QPoint kPasteImage{64, 162};
    static constexpr QPoint kFormBackground{236, 140};  // between the two columns of controls
    static constexpr const char* kFakePortal = HUEVANE_FAKE_PORTAL;
    support::ChildProcess* portal = nullptr;
};

TEST_F(PortalPickE2e, ThePortalsColourIsPickedAndARefusalOrSilenceChangesNothing) {
    shiftClickPasteImage();
    ASSERT_TRUE(support::waitUntil([&] { return portalSaid("PickColor pick:0.2,0.4,0.6"); }))
        << "the portal was not asked: " << portal->log();
    // 0.2, 0.4 and 0.6 of 255 are 51, 102 and 153.
    EXPECT_TRUE(support::waitUntil([&] { return copiedHex("") == "336699"; }))
        << "clipboard text: " << wayland->paste("text/plain").value_or("(none)");

    for (const char* mode : {"refuse", "cancel", "silent"}) {
        SCOPED_TRACE(mode);
        copy("text/plain", "elsewhere");
        shiftClickPasteImage();
        ASSERT_TRUE(support::waitUntil([&] {
            return portalSaid(std::string("PickColor ") + mode);
        })) << portal->log();
        // Right away, while a silent portal still keeps the call waiting: the window answers.
        EXPECT_EQ(copiedHex("elsewhere"), std::optional<std::string>("336699"));
    }
    ASSERT_TRUE(program->running()) << "the program ended; it " << state();
}

}  // namespace
}  // namespace e2e
