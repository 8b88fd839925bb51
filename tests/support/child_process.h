#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "process_environment.h"

namespace support {

// A program running in the background for the length of a test: the X server, the program
// under test, a clipboard server. Its standard output and error go to a log file. It runs in
// a process group of its own; stop() and the destructor end the whole group.
class ChildProcess {
public:
    ChildProcess(const std::vector<std::string>& argv, const ProcessEnvironment& environment,
                 const std::string& logPath);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool started() const { return pid_ > 0; }
    const std::string& startError() const { return startError_; }
    pid_t pid() const { return pid_; }
    const std::string& logPath() const { return logPath_; }
    std::string log() const;

    bool running();
    // The exit code once it has exited normally; nullopt while running or after a signal.
    std::optional<int> exitCode();
    // Waits at most `timeout` for the process to exit by itself; true when it has.
    bool waitForExit(std::chrono::milliseconds timeout);
    // Asks the group to terminate, then kills it if it is still there after a short while.
    void stop();

private:
    void reap(bool block);

    std::string logPath_;
    std::string startError_;
    pid_t pid_ = -1;
    bool exited_ = false;
    int status_ = 0;
};

}  // namespace support
