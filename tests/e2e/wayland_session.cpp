#include "wayland_session.h"

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "pixel.h"
#include "support/process_spawn.h"
#include "support/wait.h"
#include "x11_session.h"

namespace e2e {

namespace {

constexpr auto kStartTimeout = std::chrono::seconds(15);
constexpr auto kCopyTimeout = std::chrono::seconds(10);
constexpr auto kPollInterval = std::chrono::milliseconds(100);

// Empty lines are dropped, so "a\n\nb\n" gives {"a", "b"} and empty output gives an empty list.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    std::string line;
    while (std::getline(stream, line)) {
        if (!line.empty()) lines.push_back(line);
    }
    return lines;
}

}  // namespace

std::vector<std::string> WaylandSession::missingPrograms() {
    std::vector<std::string> missing;
    for (const char* program : {"weston", "wl-copy", "wl-paste"}) {
        if (!support::programOnPath(program)) missing.emplace_back(program);
    }
    return missing;
}

std::string WaylandSession::missingProgramsMessage() {
    const auto missing = missingPrograms();
    if (missing.empty()) return {};
    std::string names;
    for (const auto& name : missing) names += (names.empty() ? "" : ", ") + name;
    return "Wayland end-to-end tests need " + names +
           " (Debian packages weston and wl-clipboard, which scripts/install-deps installs)";
}

bool WaylandSession::start(std::string* error) {
    runtimeDirectory_ = x11_.scratchPath("wayland");
    // Wayland's libraries refuse a runtime directory that others can enter.
    if (mkdir(runtimeDirectory_.c_str(), 0700) != 0) {
        *error = "cannot create " + runtimeDirectory_;
        return false;
    }
    auto environment = x11_.clientEnvironment();
    environment.set("XDG_RUNTIME_DIR", runtimeDirectory_);
    // The output's size is in its own pixels, each shown as scale x scale pixels of the screen.
    const QSize size = X11Session::kScreenSize / scale_;
    std::vector<std::string> argv{"weston",
                                  "--backend=x11-backend.so",
                                  std::string("--socket=") + kSocketName,
                                  "--width=" + std::to_string(size.width()),
                                  "--height=" + std::to_string(size.height()),
                                  "--idle-time=0"};
    if (scale_ != 1) argv.push_back("--scale=" + std::to_string(scale_));
    const auto shell = shellArguments(error);
    if (shell.empty()) return false;
    argv.insert(argv.end(), shell.begin(), shell.end());
    weston_ = &x11_.startClient(argv, environment, "weston.log");
    if (!weston_->started()) {
        *error = weston_->startError();
        return false;
    }
    const std::string socket = runtimeDirectory_ + "/" + kSocketName;
    const bool ready = support::waitUntil(
        [&] {
            if (!weston_->running()) return true;
            std::error_code ignored;
            return std::filesystem::exists(socket, ignored) &&
                   x11_.run({"xdotool", "search", "--class", "^Weston Compositor$"}).succeeded();
        },
        kStartTimeout, kPollInterval);
    if (!ready || !weston_->running()) {
        *error = std::string("Weston ") +
                 (weston_->running() ? "did not take clients in time" : "ended") + ": " +
                 weston_->log();
        return false;
    }
    const auto homed = homePointer();
    if (!homed.succeeded()) {
        *error = "cannot move the pointer: " + homed.describe();
        return false;
    }
    return true;
}

std::vector<std::string> WaylandSession::shellArguments(std::string* error) const {
    // Weston starts an on-screen keyboard as its input method, which Qt shows whenever a text
    // box takes the focus: it covers part of the output, where the program's window may be
    // placed, takes clicks meant for the window and runs of its grey, and gets the keys typed.
    // A desktop with a keyboard of its own has none.
    std::string config = "[input-method]\npath=\n";
    // The desktop's usual wallpaper has pixels of the window's own grey, which would be taken
    // for the window, and so would a closing window fading out while it is shown again
    // elsewhere.
    if (shell_ == Shell::desktop)
        config +=
            "[shell]\nbackground-color=0xff000000\npanel-position=none\nanimation=none\n"
            "close-animation=none\nstartup-animation=none\nfocus-animation=none\n";
    const std::string configPath = x11_.scratchPath("weston.ini");
    std::ofstream file(configPath);
    file << config;
    if (!file.flush()) {
        *error = "cannot write " + configPath;
        return {};
    }
    const char* shell =
        shell_ == Shell::kiosk ? "--shell=kiosk-shell.so" : "--shell=desktop-shell.so";
    return {shell, "--config=" + configPath};
}

// Weston's X11 backend passes the X pointer's moves on as steps from where its own pointer
// is, so the two differ by an unknown offset at first. Pushed into the top-left and then the
// bottom-right corner, where Weston holds its pointer at the edge of the output (the output
// covers the whole X screen), they meet, and positions on the X screen are positions on the
// output from then on.
support::CommandResult WaylandSession::homePointer() const {
    const QSize size = X11Session::kScreenSize;
    return x11_.run({"xdotool", "mousemove", "0", "0", "sleep", "0.05", "mousemove",
                     std::to_string(size.width() - 1), std::to_string(size.height() - 1), "sleep",
                     "0.05"});
}

support::ProcessEnvironment WaylandSession::clientEnvironment() const {
    auto environment = x11_.clientEnvironment();
    environment.unset("DISPLAY");
    environment.unset("QT_QPA_PLATFORM");
    environment.set("WAYLAND_DISPLAY", kSocketName);
    environment.set("XDG_RUNTIME_DIR", runtimeDirectory_);
    return environment;
}

support::ChildProcess& WaylandSession::startClient(const std::vector<std::string>& argv,
                                                   const std::string& logName) {
    return x11_.startClient(argv, clientEnvironment(), logName);
}

support::CommandResult WaylandSession::run(const std::vector<std::string>& argv) const {
    return support::runCommand(argv, clientEnvironment(), std::chrono::seconds(15));
}

support::CommandResult WaylandSession::clickAt(QPoint at) const {
    return x11_.run(
        {"xdotool", "mousemove", std::to_string(at.x()), std::to_string(at.y()), "click", "1"});
}

support::CommandResult WaylandSession::pressKeys(const std::string& keys) const {
    return x11_.run({"xdotool", "key", keys});
}

QImage WaylandSession::screenshot() const { return x11_.screenshot(); }

support::CommandResult WaylandSession::copy(const std::string& type, const std::string& bytes) {
    const int number = ++copyCount_;
    const std::string dataPath = x11_.scratchPath("wl-copy" + std::to_string(number) + ".data");
    support::CommandResult result;
    {
        std::ofstream data(dataPath, std::ios::binary);
        data.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!data) {
            result.errors = "cannot write " + dataPath;
            return result;
        }
    }
    // --foreground keeps wl-copy a child that teardown can end; it reads the data on stdin.
    result.argv = {"sh", "-c", "exec wl-copy --foreground --type \"$1\" < \"$2\"",
                   "sh", type, dataPath};
    auto& server = startClient(result.argv, "wl-copy" + std::to_string(number) + ".log");
    if (!server.started()) {
        result.errors = server.startError();
        return result;
    }
    result.started = true;
    const bool offered = support::waitUntil(
        [&] {
            const auto offeredTypes = types();
            return !server.running() ||
                   std::find(offeredTypes.begin(), offeredTypes.end(), type) != offeredTypes.end();
        },
        kCopyTimeout, kPollInterval);
    if (offered && server.running()) {
        result.exitCode = 0;
    } else {
        result.timedOut = server.running();
        result.errors = "wl-copy does not offer " + type + ": " + server.log();
    }
    return result;
}

std::vector<std::string> WaylandSession::types() const {
    const auto result = run({"wl-paste", "--list-types"});
    // A failed wl-paste gives the same empty list as a clipboard without an owner, so polling
    // callers simply ask again.
    return result.succeeded() ? Lines(result.output) : std::vector<std::string>{};
}

std::optional<std::string> WaylandSession::paste(const std::string& type) const {
    const auto offered = types();
    // The match is exact: "text/plain;charset=utf-8" in the list does not count as "text/plain".
    if (std::find(offered.begin(), offered.end(), type) == offered.end()) return std::nullopt;
    // Without --no-newline wl-paste can append a line break to text, and "00FF00" would no longer
    // compare equal.
    auto result = run({"wl-paste", "--no-newline", "--type", type});
    if (!result.succeeded()) return std::nullopt;
    return std::move(result.output);
}

// The image is null when PNG is not offered, the paste fails or the bytes do not decode.
QImage WaylandSession::pastePng() const {
    const auto bytes = paste("image/png");
    QImage image;
    if (bytes) {
        image.loadFromData(reinterpret_cast<const uchar*>(bytes->data()),
                           static_cast<int>(bytes->size()), "PNG");
    }
    return image;
}

std::string WaylandSession::log() const { return weston_ != nullptr ? weston_->log() : ""; }

QRect FormAreaOnOutput(const QImage& screenshot) {
    constexpr int kShortestRun = 8;
    const Pixel formBackground = Pixel::fromHex(0xC0C0C0);
    const QImage shot = screenshot.convertToFormat(QImage::Format_RGB32);  // 4 bytes a pixel
    QRect area;
    for (int y = 0; y < shot.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(shot.constScanLine(y));
        int runStart = 0;
        for (int x = 0; x <= shot.width(); ++x) {
            if (x < shot.width() && Pixel::fromRgb(row[x]) == formBackground) continue;
            if (x - runStart >= kShortestRun) area |= QRect(runStart, y, x - runStart, 1);
            runStart = x + 1;
        }
    }
    return area;
}

}  // namespace e2e
