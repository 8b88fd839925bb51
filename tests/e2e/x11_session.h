#pragma once

#include <QImage>
#include <QSize>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "support/child_process.h"
#include "support/process_environment.h"
#include "support/run_command.h"
#include "support/x_server.h"

namespace e2e {

// A private X server (Xvfb, 1280 x 1024, 24 bits, 96 dpi, no window manager) and the X
// clients a test starts on it. Everything started here ends with stop() or the destructor;
// the scratch directory for logs and files is removed with it.
class X11Session {
public:
    static constexpr QSize kScreenSize{1280, 1024};

    X11Session();
    ~X11Session();
    X11Session(const X11Session&) = delete;
    X11Session& operator=(const X11Session&) = delete;

    // The programs the session and its helpers need that are not on PATH; empty when all are.
    static std::vector<std::string> missingPrograms();
    // Why end-to-end tests cannot run here, for a skip message; empty when they can.
    static std::string missingProgramsMessage();

    // Starts the server on a display number it picks itself and returns once it accepts
    // clients. On failure returns false with the reason in *error.
    bool start(std::string* error);
    void stop();

    const std::string& display() const { return server_.display(); }
    // This process's environment with DISPLAY pointing at the session and the variables that
    // would change Qt's scaling removed.
    support::ProcessEnvironment clientEnvironment() const;

    // Runs an X client to its end (for example xdotool) on the session's display.
    support::CommandResult run(const std::vector<std::string>& argv,
                               std::chrono::milliseconds timeout = std::chrono::seconds(15)) const;
    // Starts a long-running X client; the session owns it and stops it before the server.
    support::ChildProcess& startClient(const std::vector<std::string>& argv,
                                       const std::string& logName);
    // Same, with a prepared environment.
    support::ChildProcess& startClient(const std::vector<std::string>& argv,
                                       const support::ProcessEnvironment& environment,
                                       const std::string& logName);

    // A path in the session's scratch directory.
    std::string scratchPath(const std::string& name) const;

    // The whole screen as it is now, or a null image when it cannot be taken.
    QImage screenshot() const;

private:
    std::string scratchDirectory_;
    support::XServer server_;
    std::vector<std::unique_ptr<support::ChildProcess>> clients_;
};

}  // namespace e2e
