#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "support/child_process.h"
#include "support/process_environment.h"
#include "support/run_command.h"

namespace e2e {

class X11Session;

// A Weston compositor shown in a window on an X11 session, the way a Wayland desktop meets the
// program. Weston's headless backend has no seat and so no clipboard; its X11 backend has both.
// The kiosk shell centres the one window on the output and asks it to fill the output; the
// desktop shell places windows as a desktop does, on a plain black background without a panel,
// and has the desktop's key bindings (Super+Shift+M maximises, Super+Shift+F fills the screen). The
// pointer is driven with xdotool on the X11 session, the screen read from it, and the Wayland
// clipboard read and written with wl-paste and wl-copy.
class WaylandSession {
public:
    static constexpr const char* kSocketName = "wayland-huevane";

    enum class Shell { kiosk, desktop };

    // A scale above 1 has Weston show each pixel of the output as that many device pixels
    // across and down, as on a high-density screen.
    explicit WaylandSession(X11Session& x11, Shell shell = Shell::kiosk, int scale = 1)
        : x11_(x11), shell_(shell), scale_(scale) {}

    // The programs a Wayland session needs that are not on PATH, and a skip message naming
    // their packages; empty when all are there.
    static std::vector<std::string> missingPrograms();
    static std::string missingProgramsMessage();

    // Starts Weston on the X11 session and waits until it takes clients. On failure returns
    // false with the reason in *error.
    bool start(std::string* error);

    // The environment of a Wayland client: WAYLAND_DISPLAY and XDG_RUNTIME_DIR set; DISPLAY
    // and QT_QPA_PLATFORM removed, as in a session without X11.
    support::ProcessEnvironment clientEnvironment() const;
    support::ChildProcess& startClient(const std::vector<std::string>& argv,
                                       const std::string& logName);
    support::CommandResult run(const std::vector<std::string>& argv) const;

    // A left click at a position of the output.
    support::CommandResult clickAt(QPoint at) const;
    // Keys pressed together, in xdotool's names: "super+shift+m".
    support::CommandResult pressKeys(const std::string& keys) const;
    QImage screenshot() const;

    // Makes a wl-copy server the owner of the clipboard with the given data, offered as one
    // type, and returns once it is offered.
    support::CommandResult copy(const std::string& type, const std::string& bytes);
    // The types the clipboard's owner offers; empty when nobody owns it.
    std::vector<std::string> types() const;
    // The clipboard's content in one type, or nullopt when it is not offered.
    std::optional<std::string> paste(const std::string& type) const;
    QImage pastePng() const;

    std::string log() const;

private:
    support::CommandResult homePointer() const;
    std::vector<std::string> shellArguments(std::string* error) const;

    X11Session& x11_;
    Shell shell_;
    int scale_;
    std::string runtimeDirectory_;
    support::ChildProcess* weston_ = nullptr;
    int copyCount_ = 0;
};

// Where the program's drawing area is on a Wayland output: the box around the runs of its light
// grey background, which fills the margins around its controls, a whole row at its top and
// bottom. The shell draws nothing of that colour but a pixel or two of the pointer, too few for a
// run, and, unlike an X11 window, a Wayland window cannot be asked where it is.
QRect FormAreaOnOutput(const QImage& screenshot);

}  // namespace e2e
