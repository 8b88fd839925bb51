/*
 * Ties a private X server, its clients and a scratch directory to one object. The constructor
 * makes the directory, start() launches the server with its log there, and the clients run with an
 * environment that points them at that server. Since the environment takes the display name from
 * the server, clients belong after a successful start(). stop() takes everything down in the
 * reverse order.
 */
#include "x11_session.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "support/process_spawn.h"

namespace e2e {

X11Session::X11Session() {
    std::string pattern = (std::filesystem::temp_directory_path() / "huevane-e2e-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in place, so it needs a writable string. On failure the member
    // stays empty, which start() reports.
    if (mkdtemp(pattern.data()) != nullptr) scratchDirectory_ = pattern;
}

X11Session::~X11Session() { stop(); }

std::vector<std::string> X11Session::missingPrograms() {
    std::vector<std::string> missing;
    for (const char* program :
         {"Xvfb", "xdotool", "xclip", "xdpyinfo", "xwininfo", "xprop", "import"}) {
        if (!support::programOnPath(program)) missing.emplace_back(program);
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
    // Xvfb takes width, height and depth as one word, here 1280x1024x24.
    const std::string size =
        std::to_string(kScreenSize.width()) + "x" + std::to_string(kScreenSize.height()) + "x24";
    return server_.start({"-screen", "0", size, "-dpi", "96"}, scratchPath("xvfb.log"), error);
}

void X11Session::stop() {
    // Clients go newest first and before the server, so none of them loses its display while it is
    // still being stopped.
    for (auto client = clients_.rbegin(); client != clients_.rend(); ++client) (*client)->stop();
    // This destroys the ChildProcess objects, so references handed out by startClient() are
    // invalid from here on.
    clients_.clear();
    server_.stop();
    if (!scratchDirectory_.empty()) {
        // With an error_code, remove_all does not throw on file system errors, which matters
        // because the destructor runs this too.
        std::error_code ignored;
        std::filesystem::remove_all(scratchDirectory_, ignored);
        // The empty path makes a second stop(), such as the destructor's after an explicit one,
        // skip the removal; it also makes a later start() fail.
        scratchDirectory_.clear();
    }
}

support::ProcessEnvironment X11Session::clientEnvironment() const {
    auto environment = support::ProcessEnvironment::inherited();
    environment.set("DISPLAY", display());
    // Runtime files that clients create go into the scratch directory and are removed with it.
    environment.set("XDG_RUNTIME_DIR", scratchDirectory_);
    // WAYLAND_DISPLAY could draw a client to the desktop's own compositor; the theme and style
    // variables could change how Qt draws and lays out its controls.
    for (const char* name :
         {"WAYLAND_DISPLAY", "QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_FONT_DPI",
          "QT_SCALE_FACTOR_ROUNDING_POLICY", "QT_ENABLE_HIGHDPI_SCALING", "QT_QPA_PLATFORMTHEME",
          "QT_STYLE_OVERRIDE"}) {
        environment.unset(name);
    }
    return environment;
}

support::CommandResult X11Session::run(const std::vector<std::string>& argv,
                                       std::chrono::milliseconds timeout) const {
    return support::runCommand(argv, clientEnvironment(), timeout);
}

support::ChildProcess& X11Session::startClient(const std::vector<std::string>& argv,
                                               const std::string& logName) {
    return startClient(argv, clientEnvironment(), logName);
}

support::ChildProcess& X11Session::startClient(const std::vector<std::string>& argv,
                                               const support::ProcessEnvironment& environment,
                                               const std::string& logName) {
    // The vector holds pointers, so the reference returned below stays valid when later clients
    // make it grow.
    clients_.push_back(
        std::make_unique<support::ChildProcess>(argv, environment, scratchPath(logName)));
    return *clients_.back();
}

std::string X11Session::scratchPath(const std::string& name) const {
    return scratchDirectory_ + "/" + name;
}

QImage X11Session::screenshot() const {
    const auto result = run({"import", "-silent", "-window", "root", "png:-"});
    if (!result.succeeded()) return {};
    QImage image;
    image.loadFromData(reinterpret_cast<const uchar*>(result.output.data()),
                       static_cast<int>(result.output.size()), "PNG");
    return image;
}

}  // namespace e2e
