/*
 * Starts a program as the leader of its own process group, signals such a group, and looks
 * programs up on PATH. A spawn prepares its argument arrays, forks, and then waits on a pipe that
 * tells whether exec worked, so the caller gets either the pid of a program that was started or a
 * reason. A pid returned from here is the caller's to reap.
 */
#include "process_spawn.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sstream>

namespace support {

namespace {

// The pointers lead into the given strings, which must outlive them and stay unchanged; the null
// at the end is what exec stops at.
std::vector<char*> pointersTo(std::vector<std::string>& strings) {
    std::vector<char*> pointers;
    pointers.reserve(strings.size() + 1);
    for (auto& text : strings) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

// Runs in the forked child, where only async-signal-safe calls are allowed until exec.
[[noreturn]] void becomeProgram(char* const* argv, char* const* envp, StandardStreams streams,
                                int reportFd, pid_t parent) {
    setpgid(0, 0);
    // A test run that is killed outright must not leave an X server or a program behind.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // Had the parent died before prctl, no death signal would come; a changed parent pid reveals
    // that.
    if (getppid() != parent) _exit(127);
    const int devNull = open("/dev/null", O_RDWR);
    // The copies dup2 makes lack close-on-exec, so they survive into the program while the
    // originals close.
    dup2(streams.input >= 0 ? streams.input : devNull, STDIN_FILENO);
    dup2(streams.output >= 0 ? streams.output : devNull, STDOUT_FILENO);
    dup2(streams.errors >= 0 ? streams.errors : devNull, STDERR_FILENO);
    // An ignored signal stays ignored across exec, so the default is restored for the program.
    signal(SIGPIPE, SIG_DFL);
    execvpe(argv[0], argv, envp);
    const int failure = errno;
    [[maybe_unused]] const auto written = write(reportFd, &failure, sizeof failure);
    _exit(127);
}

}  // namespace

pid_t spawnInOwnGroup(const std::vector<std::string>& argv, const ProcessEnvironment& environment,
                      StandardStreams streams, std::string* error) {
    if (argv.empty()) {
        if (error != nullptr) *error = "no program given";
        return -1;
    }
    // Built before the fork, since the child may not allocate memory.
    auto arguments = argv;
    auto entries = environment.entries();
    const auto argumentPointers = pointersTo(arguments);
    const auto environmentPointers = pointersTo(entries);

    // The child writes errno here when exec fails; a successful exec closes it unwritten.
    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0) {
        if (error != nullptr) *error = std::string("pipe: ") + std::strerror(errno);
        return -1;
    }
    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid == 0) {
        close(report[0]);
        becomeProgram(argumentPointers.data(), environmentPointers.data(), streams, report[1],
                      parent);
    }
    // While this end stayed open, the read below would never see the end of the pipe after a
    // successful exec.
    close(report[1]);
    if (pid < 0) {
        close(report[0]);
        if (error != nullptr) *error = std::string("fork: ") + std::strerror(errno);
        return -1;
    }
    // Also set here, so that a kill of the group right after the fork cannot miss the child.
    setpgid(pid, pid);

    int failure = 0;
    ssize_t got;
    do {
        got = read(report[0], &failure, sizeof failure);
    } while (got < 0 && errno == EINTR);
    close(report[0]);
    if (got == static_cast<ssize_t>(sizeof failure)) {
        int status = 0;
        // Reaps the failed child, so that no zombie is left behind a returned -1.
        waitpid(pid, &status, 0);
        if (error != nullptr) *error = "cannot run " + argv[0] + ": " + std::strerror(failure);
        return -1;
    }
    return pid;
}

void killProcessGroup(pid_t pid, int signal) {
    // A negative pid addresses the group. The guard matters: 0 would signal the caller's own
    // group, and -1 would turn into process 1.
    if (pid > 0) kill(-pid, signal);
}

bool programOnPath(const std::string& name) {
    const auto executable = [](const std::string& path) {
        struct stat info {};
        // Directories can pass the X_OK test too, hence the check for a regular file.
        return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
               access(path.c_str(), X_OK) == 0;
    };
    if (name.find('/') != std::string::npos) return executable(name);
    const char* path = std::getenv("PATH");
    std::istringstream directories(path != nullptr ? path : "/usr/local/bin:/usr/bin:/bin");
    std::string directory;
    while (std::getline(directories, directory, ':')) {
        if (!directory.empty() && executable(directory + "/" + name)) return true;
    }
    return false;
}

}  // namespace support
