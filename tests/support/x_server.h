#pragma once

#include <memory>
#include <string>
#include <vector>

#include "child_process.h"

namespace support {

// A private X server (Xvfb) on a display number that the server picks itself and reports
// (-displayfd), so that it never takes a number another server holds: not by the lock files of
// a /tmp that another server, a container or another user does not share, nor in a race with
// another test starting at the same time. The server accepts clients once it has reported.
class XServer {
public:
    XServer() = default;
    ~XServer() { stop(); }
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    // Starts Xvfb with `options` (its screen, resolution) besides its own, its output in
    // `logPath`. On failure returns false with the reason in *error.
    bool start(const std::vector<std::string>& options, const std::string& logPath,
               std::string* error);
    void stop();

    // ":N", empty while no server runs.
    const std::string& display() const { return display_; }

private:
    std::unique_ptr<ChildProcess> server_;
    std::string display_;
};

}  // namespace support
