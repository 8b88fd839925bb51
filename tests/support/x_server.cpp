/*
 * Launches Xvfb and learns its display number through a pipe: the child inherits the write end,
 * start() reads one line from the other, and the number becomes the ":N" of display(). A start
 * succeeds only if the line came within the time limit and the process still runs; otherwise the
 * server object is dropped and display() stays empty. A server from an earlier call is stopped
 * first.
 */
#include "x_server.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <chrono>

namespace support {

namespace {

constexpr auto kReportTimeout = std::chrono::seconds(20);

// The line the server writes to `fd` once it accepts clients; empty when none comes in time.
std::string ReportedLine(int fd) {
    std::string line;
    const auto deadline = std::chrono::steady_clock::now() + kReportTimeout;
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd ready{fd, POLLIN, 0};
        char c = 0;
        if (left.count() <= 0 || poll(&ready, 1, static_cast<int>(left.count()) + 1) <= 0 ||
            read(fd, &c, 1) != 1)
            return {};
        if (c == '\n') return line;
        line += c;
    }
}

}  // namespace

bool XServer::start(const std::vector<std::string>& options, const std::string& logPath,
                    std::string* error) {
    stop();
    // The write end is the server's to inherit; the read end stays ours.
    int report[2];
    if (pipe(report) != 0 || fcntl(report[0], F_SETFD, FD_CLOEXEC) != 0) {
        *error = "no pipe for the display number";
        return false;
    }
    std::vector<std::string> argv{"Xvfb",      "-displayfd", std::to_string(report[1]),
                                  "-nolisten", "tcp",        "-noreset"};
    argv.insert(argv.end(), options.begin(), options.end());
    server_ = std::make_unique<ChildProcess>(argv, ProcessEnvironment::inherited(), logPath);
    // Our copy of the write end must be closed before the read: while it is open, a server that
    // died would not bring the pipe to its end, and ReportedLine() would sit out its whole
    // timeout.
    close(report[1]);
    const std::string number = server_->started() ? ReportedLine(report[0]) : std::string();
    close(report[0]);
    if (!number.empty() && server_->running()) {
        display_ = ":" + number;
        return true;
    }
    if (!server_->started()) {
        *error = server_->startError();
    } else {
        *error = server_->running() ? "Xvfb did not report its display in time"
                                    : "Xvfb ended: " + server_->log();
    }
    server_.reset();
    return false;
}

void XServer::stop() {
    server_.reset();
    display_.clear();
}

}  // namespace support
