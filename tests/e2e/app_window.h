#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <chrono>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "pixel.h"
#include "support/run_command.h"

namespace support {
class ChildProcess;
}

namespace e2e {

class X11Session;

// The program under test running on a session, and its main window. Positions are in the
// window's own client coordinates (0, 0 is the top-left pixel of its drawing area), the
// coordinates of the control layout.
class AppWindow {
public:
    static constexpr const char* kCaptionPattern = "^Huevane\\.\\.\\.$";

    explicit AppWindow(X11Session& session) : session_(session) {}

    // Sets a variable in the program's environment (for example QT_SCALE_FACTOR) for launch().
    void setEnvironment(const std::string& name, const std::string& value);

    // Starts the program (with QT_QPA_PLATFORM=xcb) and waits until its window titled
    // "Huevane..." is mapped. On failure returns false with the reason in *error.
    bool launch(const std::string& binary, std::string* error,
                std::chrono::milliseconds timeout = std::chrono::seconds(30));

    const std::string& id() const { return id_; }  // the X window id, in decimal
    // The visible windows whose caption is exactly "Huevane...".
    std::vector<std::string> windowsWithCaption() const;
    std::optional<std::string> caption() const;
    // The window's client area in screen coordinates, read now; an empty rectangle on failure.
    QRect geometry() const;
    // The value of one property of the window as xprop prints it, or nullopt.
    std::optional<std::string> property(const std::string& name,
                                        const std::string& format = {}) const;
    bool running() const;
    // Asks the window to close, as a window manager's close button does (WM_DELETE_WINDOW).
    bool askToClose() const;
    std::string log() const;

    support::CommandResult moveTo(int x, int y) const;
    support::CommandResult clickAt(int x, int y, int button = 1) const;
    support::CommandResult pressAt(int x, int y, int button = 1) const;
    support::CommandResult releaseAt(int x, int y, int button = 1) const;
    // Presses at `from`, moves in `steps` steps to `to` and releases there.
    support::CommandResult drag(QPoint from, QPoint to, int button = 1, int steps = 8) const;
    // Turns the mouse wheel with the pointer at (x, y): notches towards the user for a positive
    // count, away for a negative one, with Shift held if asked.
    support::CommandResult wheelAt(int x, int y, int notchesDown, bool withShift = false) const;
    // Gives the window the keyboard focus and sends keys in xdotool's syntax, e.g. "Escape",
    // "ctrl+v", "Return".
    support::CommandResult key(const std::string& keys) const;
    // Types UTF-8 text into the focused control of the window.
    support::CommandResult typeText(const std::string& utf8) const;
    // Moves the pointer off the window, so that no control is shown hovered.
    support::CommandResult parkPointer() const;

    QImage screenshot() const;
    // The pixel at a client position in a screenshot of the whole screen.
    std::optional<Pixel> pixelAt(const QImage& screenshot, int x, int y) const;
    // The window's client area cut out of a screenshot of the whole screen.
    QImage clientImage(const QImage& screenshot) const;
    // Screenshots until the window's client area looks the same while the program answers
    // pings in between, so that it has taken the input sent before and finished painting what
    // it was asked to; the last one after `timeout`. A long action lets events through while it
    // runs, and so answers pings too: a test of one waits for what the action shows at its end.
    QImage settledScreenshot(std::chrono::milliseconds timeout = std::chrono::seconds(10)) const;
    // True when the program answers the window manager's ping within `timeout`.
    bool answersPing(std::chrono::milliseconds timeout) const;

private:
    support::CommandResult xdotool(std::vector<std::string> arguments) const;
    std::vector<std::string> pointerAt(int x, int y) const;
    support::CommandResult focus() const;

    X11Session& session_;
    std::vector<std::pair<std::string, std::string>> environment_;
    support::ChildProcess* process_ = nullptr;
    std::string id_;
    QRect clientArea_;  // where the window was found; it does not move
};

}  // namespace e2e
