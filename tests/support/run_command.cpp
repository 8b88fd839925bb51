/*
 * Runs a command and gathers its output, errors and exit code under a time limit. After the spawn
 * a single loop looks for the exit, checks the deadline and reads whichever pipe has data, so a
 * command that fills one pipe is not blocked while the other is being read. The loop ends after
 * the exit once both pipes are closed or the drain time is over, at the deadline, or when poll
 * fails; a command not seen to exit by then is killed with its group.
 */
#include "run_command.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <sstream>

#include "process_spawn.h"

namespace support {

namespace {

using Clock = std::chrono::steady_clock;

// A command that forks a server (as xclip does) leaves our pipes open after it exits; what it
// printed has arrived by then, so reading goes on only this long after the exit.
constexpr auto kDrainAfterExit = std::chrono::milliseconds(500);

// A descriptor of -1 means closed, so the close methods can be called repeatedly and on a pipe
// that never opened.
struct Pipe {
    int read = -1;
    int write = -1;
    bool open() {
        int fds[2];
        if (pipe2(fds, O_CLOEXEC) != 0) return false;
        read = fds[0];
        write = fds[1];
        return true;
    }
    void closeRead() {
        if (read >= 0) close(read);
        read = -1;
    }
    void closeWrite() {
        if (write >= 0) close(write);
        write = -1;
    }
};

int decodeStatus(int status) { return WIFEXITED(status) ? WEXITSTATUS(status) : -1; }

}  // namespace

std::string CommandResult::describe() const {
    std::ostringstream text;
    for (const auto& word : argv) text << word << ' ';
    if (!started) {
        text << "could not be started";
    } else if (timedOut) {
        text << "did not finish in time";
    } else {
        text << "exited with " << exitCode;
    }
    // After a failed start errors holds the reason, so the line reads like "foo could not be
    // started: cannot run foo: ...".
    if (!errors.empty()) text << ": " << errors;
    return text.str();
}

CommandResult runCommand(const std::vector<std::string>& argv,
                         const ProcessEnvironment& environment, std::chrono::milliseconds timeout) {
    CommandResult result;
    result.argv = argv;
    Pipe output;
    Pipe errors;
    if (!output.open() || !errors.open()) {
        output.closeRead();
        output.closeWrite();
        errors.closeRead();
        errors.closeWrite();
        result.errors = "cannot create pipes";
        return result;
    }
    std::string spawnError;
    const pid_t pid =
        spawnInOwnGroup(argv, environment, {-1, output.write, errors.write}, &spawnError);
    // Our copies of the write ends must go, or the reads would never reach end of file.
    output.closeWrite();
    errors.closeWrite();
    if (pid < 0) {
        output.closeRead();
        errors.closeRead();
        result.errors = spawnError;
        return result;
    }
    result.started = true;

    const auto deadline = Clock::now() + timeout;
    // Pairs each descriptor with the string it fills; the pointer lets the loop mark the Pipe
    // itself as closed.
    std::array<std::pair<int*, std::string*>, 2> streams{
        {{&output.read, &result.output}, {&errors.read, &result.errors}}};
    bool exited = false;
    int status = 0;
    Clock::time_point exitTime;
    while (true) {
        if (!exited && waitpid(pid, &status, WNOHANG) == pid) {
            exited = true;
            exitTime = Clock::now();
        }
        const bool pipesOpen = output.read >= 0 || errors.read >= 0;
        if (exited && (!pipesOpen || Clock::now() - exitTime > kDrainAfterExit)) break;
        if (Clock::now() > deadline) {
            // A deadline that falls within the drain is no timeout: with a 15 s limit and an exit
            // at 14.8 s, reading stops at about 15 s and the exit code is kept.
            result.timedOut = !exited;
            break;
        }
        std::array<pollfd, 2> fds{{{output.read, POLLIN, 0}, {errors.read, POLLIN, 0}}};
        // poll skips negative descriptors. The 20 ms limit brings the loop back to waitpid, and
        // serves as the pause once both pipes are closed.
        const int ready = poll(fds.data(), fds.size(), 20);
        if (ready < 0 && errno != EINTR) break;
        for (std::size_t i = 0; i < fds.size(); ++i) {
            // A hang-up is read as well: data may still be waiting, and only a read of 0 bytes
            // marks the end.
            if (fds[i].fd < 0 || (fds[i].revents & (POLLIN | POLLHUP | POLLERR)) == 0) continue;
            char buffer[65536];
            const ssize_t got = read(fds[i].fd, buffer, sizeof buffer);
            if (got > 0) {
                streams[i].second->append(buffer, static_cast<std::size_t>(got));
            } else if (got == 0 || errno != EINTR) {
                close(*streams[i].first);
                *streams[i].first = -1;
            }
        }
    }
    output.closeRead();
    errors.closeRead();
    if (!exited) {
        // The leader is not reaped yet, so its pid still names the group; waitpid then collects
        // it.
        killProcessGroup(pid, SIGKILL);
        waitpid(pid, &status, 0);
        result.exitCode = -1;
    } else {
        result.exitCode = result.timedOut ? -1 : decodeStatus(status);
    }
    return result;
}

}  // namespace support
