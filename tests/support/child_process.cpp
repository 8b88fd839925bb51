/*
 * Keeps one program running in the background with its output in a log file, and ends it together
 * with its process group. The constructor spawns it; running(), exitCode() and waitForExit() then
 * learn of its end through reap(), which collects the status once and keeps it. stop() watches for
 * the end without collecting it, because the pid must stay reserved until the last signal has gone
 * to the group.
 */
#include "child_process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <sstream>
#include <thread>

#include "process_spawn.h"

namespace support {

namespace {
constexpr auto kGraceBeforeKill = std::chrono::seconds(3);
constexpr auto kPollInterval = std::chrono::milliseconds(20);
}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& argv,
                           const ProcessEnvironment& environment, const std::string& logPath)
    : logPath_(logPath) {
    const int log = open(logPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (log < 0) {
        startError_ = "cannot write " + logPath;
        return;
    }
    // Output and errors share one open file and so one offset, which keeps either from overwriting
    // the other.
    pid_ = spawnInOwnGroup(argv, environment, {-1, log, log}, &startError_);
    close(log);
}

ChildProcess::~ChildProcess() { stop(); }

std::string ChildProcess::log() const {
    std::ifstream file(logPath_, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

void ChildProcess::reap(bool block) {
    if (pid_ <= 0 || exited_) return;
    int status = 0;
    pid_t got;
    do {
        got = waitpid(pid_, &status, block ? 0 : WNOHANG);
    } while (got < 0 && errno == EINTR);
    if (got == pid_ || got < 0) {
        exited_ = true;
        status_ = status;
    }
}

bool ChildProcess::running() {
    reap(false);
    return pid_ > 0 && !exited_;
}

std::optional<int> ChildProcess::exitCode() {
    reap(false);
    if (!exited_ || !WIFEXITED(status_)) return std::nullopt;
    return WEXITSTATUS(status_);
}

bool ChildProcess::waitForExit(std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (running()) {
        // Checked after running(), so even a zero timeout gets one look; 50 ms means looks at
        // about 0, 20, 40 and 60 ms, then false.
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(kPollInterval);
    }
    return true;
}

void ChildProcess::stop() {
    // Once the leader is reaped its pid, and so the group id, may belong to someone else.
    if (pid_ <= 0 || exited_) return;
    killProcessGroup(pid_, SIGTERM);
    const auto deadline = std::chrono::steady_clock::now() + kGraceBeforeKill;
    siginfo_t info{};
    while (std::chrono::steady_clock::now() < deadline) {
        // waitid also returns 0 when nothing has exited yet; si_pid still being 0 tells that case
        // apart. WNOWAIT leaves the leader unreaped.
        info.si_pid = 0;
        if (waitid(P_PID, static_cast<id_t>(pid_), &info, WEXITED | WNOHANG | WNOWAIT) != 0 ||
            info.si_pid == pid_) {
            break;
        }
        std::this_thread::sleep_for(kPollInterval);
    }
    // The leader is not reaped yet, so the group id is still ours: end whatever is left of it.
    killProcessGroup(pid_, SIGKILL);
    reap(true);
}

}  // namespace support
