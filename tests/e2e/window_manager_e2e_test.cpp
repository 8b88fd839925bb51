// The window under a window manager, as most X11 desktops have one (here openbox): framed and
// placed by it, and asked by it or by the user's tools to change its state.

#include <gtest/gtest.h>

#include <QImage>
#include <QRect>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app_window.h"
#include "e2e_fixture.h"
#include "support/process_spawn.h"
#include "support/wait.h"
#include "x11_session.h"

namespace e2e {
namespace {

using support::waitUntil;

constexpr QSize kClientSize{490, 392};

// The numbers of a CARDINAL property as xprop prints them after '='.
std::vector<int> NumbersOf(const std::string& printed) {
    std::vector<int> numbers;
    const auto equals = printed.find('=');
    if (equals == std::string::npos) return numbers;
    std::istringstream values(printed.substr(equals + 1));
    std::string value;
    while (std::getline(values, value, ',')) numbers.push_back(std::stoi(value));
    return numbers;
}

class WindowManagerE2e : public ::testing::Test {
protected:
    void SetUp() override {
        if (HuevaneE2eTest::programPath().empty()) GTEST_SKIP() << "no huevane program built";
        if (const auto missing = X11Session::missingProgramsMessage(); !missing.empty())
            GTEST_SKIP() << missing;
        for (const char* program : {"openbox", "wmctrl"})
            if (!support::programOnPath(program))
                GTEST_SKIP() << program
                             << " is missing (Debian packages openbox and wmctrl, which "
                                "scripts/install-deps installs)";
        session = std::make_unique<X11Session>();
        std::string error;
        ASSERT_TRUE(session->start(&error)) << "cannot start Xvfb: " << error;
        openbox = &session->startClient({"openbox"}, "openbox.log");
        ASSERT_TRUE(waitUntil([&] {
            return session->run({"wmctrl", "-m"}).succeeded();
        })) << "openbox did not start: "
            << openbox->log();
        window = std::make_unique<AppWindow>(*session);
        ASSERT_TRUE(window->launch(HuevaneE2eTest::programPath(), &error)) << error;
    }
    void TearDown() override {
        if (HasFailure() && window != nullptr) std::cout << "[ program ]\n" << window->log();
        window.reset();
        session.reset();
    }

    // The whole window, frame included, once the window manager has framed it.
    std::optional<QRect> frame() const {
        const auto extents = window->property("_NET_FRAME_EXTENTS");
        const std::vector<int> sides = extents ? NumbersOf(*extents) : std::vector<int>{};
        const QRect client = window->geometry();
        if (sides.size() != 4 || client.isEmpty()) return std::nullopt;
        return client.adjusted(-sides[0], -sides[2], sides[1], sides[3]);
    }
    // Twice the distance from the frame's centre to the screen's, on each axis.
    static QPoint OffCentre(QRect frame) {
        const QSize screen = X11Session::kScreenSize;
        return {2 * frame.left() + frame.width() - screen.width(),
                2 * frame.top() + frame.height() - screen.height()};
    }
    bool inState(const std::string& state) const {
        const auto states = window->property("_NET_WM_STATE");
        return states && states->find(state) != std::string::npos;
    }
    QImage clientImage() const { return session->screenshot().copy(window->geometry()); }
    support::CommandResult askWindowManager(const std::string& change) const {
        return session->run({"wmctrl", "-i", "-r", window->id(), "-b", change});
    }

    std::unique_ptr<X11Session> session;
    support::ChildProcess* openbox = nullptr;
    std::unique_ptr<AppWindow> window;
};

// The program centred the window by its drawing area before the window manager had framed it,
// so the frame stood off centre by half its own size.
TEST_F(WindowManagerE2e, TheFrameIsCentredOnTheScreen) {
    std::optional<QRect> framed;
    // Within a pixel: a frame of odd size has its centre between two pixels.
    const bool centred = waitUntil([&] {
        framed = frame();
        return framed && framed->size() != kClientSize && std::abs(OffCentre(*framed).x()) <= 1 &&
               std::abs(OffCentre(*framed).y()) <= 1;
    });
    EXPECT_TRUE(centred) << "frame at " << (framed ? framed->left() : -1) << ", "
                         << (framed ? framed->top() : -1) << " of size "
                         << (framed ? framed->width() : -1) << " x "
                         << (framed ? framed->height() : -1);
}

// Asked to fill the screen, the fixed-size window stayed fullscreen: moved into the corner
// without its frame, or grown past its drawing area under a window manager that ignores its
// size. It is kept as it is under maximise, and shows what it showed.
TEST_F(WindowManagerE2e, AFullscreenRequestLeavesTheWindowAsItWas) {
    ASSERT_TRUE(waitUntil([&] { return frame().has_value(); })) << "never framed";
    QImage before;
    ASSERT_TRUE(waitUntil([&] {
        const QImage shot = clientImage();
        const bool settled = !shot.isNull() && shot == before;
        before = shot;
        return settled;
    }));
    const QRect client = window->geometry();
    // The window manager takes requests in turn: once the window is above the others it has
    // dealt with the fullscreen request too.
    ASSERT_TRUE(askWindowManager("add,fullscreen").succeeded());
    ASSERT_TRUE(askWindowManager("add,above").succeeded());
    ASSERT_TRUE(waitUntil([&] { return inState("_NET_WM_STATE_ABOVE"); }));
    EXPECT_TRUE(waitUntil([&] {
        return !inState("_NET_WM_STATE_FULLSCREEN") && window->geometry() == client &&
               clientImage() == before;
    })) << "state: "
        << window->property("_NET_WM_STATE").value_or("(none)");
}

}  // namespace
}  // namespace e2e
