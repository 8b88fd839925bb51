/*
 * Runs a private Xvfb server for a test, starts X clients on it and clears both away afterwards.
 * The constructor makes the scratch directory, start looks for a display number and waits for the
 * server, and only then do run, startClient and screenshot have a display to reach. They share
 * display_ and the scratch directory through clientEnvironment and scratchPath. Because stop also
 * removes the scratch directory, a stopped session cannot be started again.
 */
#include "x11_session.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <thread>

#include "process_spawn.h"
#include "wait.h"

namespace e2e {

namespace {

constexpr int kFirstDisplay = 91;
constexpr int kLastDisplay = 140;
constexpr auto kServerStartTimeout = std::chrono::seconds(15);

// A server leaves a lock file and a socket named after its number, and either one marks the number
// as taken. A check that fails with an error counts as not found, and startServer then decides.
bool displayTaken(int number) {
    namespace fs = std::filesystem;
    std::error_code ignored;
    return fs::exists("/tmp/.X" + std::to_string(number) + "-lock", ignored) ||
           fs::exists("/tmp/.X11-unix/X" + std::to_string(number), ignored);
}

}  // namespace

X11Session::X11Session() {
    std::string pattern = (std::filesystem::temp_directory_path() / "huevane-e2e-XXXXXX").string();
    // mkdtemp writes the final name over the X's in place. On failure the member stays empty,
    // which start reports.
    if (mkdtemp(pattern.data()) != nullptr) scratchDirectory_ = pattern;
}

X11Session::~X11Session() { stop(); }

std::vector<std::string> X11Session::missingPrograms() {
    std::vector<std::string> missing;
    for (const char* program :
         {"Xvfb", "xdotool", "xclip", "xdpyinfo", "xwininfo", "xprop", "import"}) {
        if (!programOnPath(program)) missing.emplace_back(program);
    }
    return missing;
}

std::string X11Session::missingProgramsMessage() {
    const auto missing = missingPrograms();
    if (missing.empty()) return {};
    std::string names;
    for (const auto& name : missing) names += (names.empty() ? "" : ", ") + name;
    return "end-to-end tests need " + names +
           " (Debian packages xvfb, xdotool, xclip, x11-utils and imagemagick, which "
           "scripts/install-deps installs)";
}

bool X11Session::start(std::string* error) {
    if (scratchDirectory_.empty()) {
        *error = "cannot create a scratch directory";
        return false;
    }
    // This text survives only if no number was tried; a failed startServer replaces it with its
    // own reason.
    std::string lastError = "every display from :" + std::to_string(kFirstDisplay) +
                            " to :" + std::to_string(kLastDisplay) + " is taken";
    for (int number = kFirstDisplay; number <= kLastDisplay; ++number) {
        if (displayTaken(number)) continue;
        // Another server may take the same number between the check and the start; it then
        // fails on the lock file and the next number is tried.
        if (startServer(number, &lastError)) return true;
    }
    *error = lastError;
    return false;
}

bool X11Session::startServer(int displayNumber, std::string* error) {
    // Built by appending: GCC 12 gives a false -Wrestrict for ":" + std::to_string(...).
    std::string display(":");
    display += std::to_string(displayNumber);
    const std::string size =
        std::to_string(kScreenSize.width()) + "x" + std::to_string(kScreenSize.height()) + "x24";
    // With -noreset the server does not reset when its last client leaves, as happens after each
    // xdpyinfo probe below.
    server_ = std::make_unique<ChildProcess>(
        std::vector<std::string>{"Xvfb", display, "-screen", "0", size, "-dpi", "96", "-nolisten",
                                 "tcp", "-noreset"},
        ProcessEnvironment::inherited(),
        scratchPath("xvfb" + std::to_string(displayNumber) + ".log"));
    if (!server_->started()) {
        *error = server_->startError();
        server_.reset();
        return false;
    }
    // Needed before the wait, because run takes DISPLAY from this member.
    display_ = display;
    const bool ready = waitUntil(
        [&] {
            return !server_->running() || run({"xdpyinfo"}, std::chrono::seconds(5)).succeeded();
        },
        kServerStartTimeout, std::chrono::milliseconds(100));
    // The wait also ends when Xvfb has died, and xdpyinfo would succeed against any server on this
    // number, so our own child must still be running.
    if (ready && server_->running()) return true;
    *error = "Xvfb " + display +
             (server_->running() ? " did not accept clients in time" : " ended: " + server_->log());
    // Comes after the message, which still reads the server's log.
    server_.reset();
    display_.clear();
    return false;
}

void X11Session::stop() {
    // Clients end newest first and before the server, so none loses its display while still
    // running.
    for (auto client = clients_.rbegin(); client != clients_.rend(); ++client) (*client)->stop();
    clients_.clear();
    server_.reset();
    display_.clear();
    if (!scratchDirectory_.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(scratchDirectory_, ignored);
        scratchDirectory_.clear();
    }
}

ProcessEnvironment X11Session::clientEnvironment() const {
    auto environment = ProcessEnvironment::inherited();
    environment.set("DISPLAY", display_);
    // Keeps the clients' runtime files apart from those of the user's desktop session.
    environment.set("XDG_RUNTIME_DIR", scratchDirectory_);
    for (const char* name :
         {"WAYLAND_DISPLAY", "QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_FONT_DPI",
          "QT_SCALE_FACTOR_ROUNDING_POLICY", "QT_ENABLE_HIGHDPI_SCALING", "QT_QPA_PLATFORMTHEME",
          "QT_STYLE_OVERRIDE"}) {
        environment.unset(name);
    }
    return environment;
}

CommandResult X11Session::run(const std::vector<std::string>& argv,
                              std::chrono::milliseconds timeout) const {
    return runCommand(argv, clientEnvironment(), timeout);
}

ChildProcess& X11Session::startClient(const std::vector<std::string>& argv,
                                      const std::string& logName) {
    return startClient(argv, clientEnvironment(), logName);
}

ChildProcess& X11Session::startClient(const std::vector<std::string>& argv,
                                      const ProcessEnvironment& environment,
                                      const std::string& logName) {
    // The vector holds pointers, so the returned reference stays valid as more clients are added,
    // until stop() clears them. A client that failed to start is kept too; callers check
    // started().
    clients_.push_back(std::make_unique<ChildProcess>(argv, environment, scratchPath(logName)));
    return *clients_.back();
}

std::string X11Session::scratchPath(const std::string& name) const {
    return scratchDirectory_ + "/" + name;
}

// The PNG arrives on import's standard output, so no file is written; undecodable output gives a
// null image as well.
QImage X11Session::screenshot() const {
    const auto result = run({"import", "-silent", "-window", "root", "png:-"});
    if (!result.succeeded()) return {};
    QImage image;
    image.loadFromData(reinterpret_cast<const uchar*>(result.output.data()),
                       static_cast<int>(result.output.size()), "PNG");
    return image;
}

}  // namespace e2e
