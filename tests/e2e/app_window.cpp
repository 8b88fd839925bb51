/*
 * Starts the program on the test's X server and works its window from outside, as a user and a
 * window manager would. A launch finds the window by its caption and keeps its id and its place on
 * the screen; input, queries and close requests then go by that id, and pictures are cut by that
 * place. Most of the work is done by command line tools run in the session, while the close
 * request and the ping speak to the X server themselves. Variables for the program have to be set
 * before the launch, which is when they are read.
 */
#include "app_window.h"

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <sstream>

#include "support/child_process.h"
#include "support/process_spawn.h"
#include "support/wait.h"
#include "window_ping.h"
#include "x11_session.h"

namespace e2e {

namespace {

constexpr auto kPollInterval = std::chrono::milliseconds(100);
// Looking the same across this many answered pings in a row: the first answer can come just
// before the program handles the input that came with it, in the same turn of its loop.
constexpr int kQuietTurns = 2;
// Between the steps of a drag, so that the program sees each move as its own event.
constexpr const char* kDragStepPause = "0.02";

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> result;
    std::istringstream stream(text);
    std::string line;
    while (std::getline(stream, line)) {
        if (!line.empty()) result.push_back(line);
    }
    return result;
}

std::vector<std::string> words(const std::string& text) {
    std::vector<std::string> result;
    std::istringstream stream(text);
    std::string word;
    while (stream >> word) result.push_back(word);
    return result;
}

// The number after "label" in xwininfo's output, e.g. "  Width: 490".
std::optional<int> fieldOf(const std::string& listing, const std::string& label) {
    // The search heeds case and takes the first match, so "Width:" does not stop at the "Border
    // width:" line. The number may have spaces before it, and reading ends at the first character
    // that is not a digit.
    const auto at = listing.find(label);
    if (at == std::string::npos) return std::nullopt;
    try {
        return std::stoi(listing.substr(at + label.size()));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace

void AppWindow::setEnvironment(const std::string& name, const std::string& value) {
    environment_.emplace_back(name, value);
}

bool AppWindow::launch(const std::string& binary, std::string* error,
                       std::chrono::milliseconds timeout) {
    if (!support::programOnPath(binary)) {
        *error = "the program " + binary + " is not there or not executable";
        return false;
    }
    auto environment = session_.clientEnvironment();
    environment.set("QT_QPA_PLATFORM", "xcb");
    for (const auto& [name, value] : environment_) environment.set(name, value);
    process_ = &session_.startClient({binary}, environment, "huevane.log");
    if (!process_->started()) {
        *error = process_->startError();
        return false;
    }
    std::vector<std::string> found;
    // The wait also ends when the program does, so a crash at the start is reported at once and
    // not after the whole timeout. Whether a window was found is read from the list afterwards,
    // not from the wait's result.
    support::waitUntil(
        [&] {
            found = windowsWithCaption();
            return !found.empty() || !process_->running();
        },
        timeout, kPollInterval);
    if (found.empty()) {
        *error = process_->running() ? "no window titled \"Huevane...\" appeared in time"
                                     : "the program ended before showing its window";
        *error += "; its output: " + process_->log();
        return false;
    }
    // If several windows match, the first one listed is used. The id has to be stored before
    // geometry(), which asks for the window by it.
    id_ = found.front();
    clientArea_ = geometry();
    return true;
}

std::vector<std::string> AppWindow::windowsWithCaption() const {
    const auto result = xdotool({"search", "--onlyvisible", "--name", kCaptionPattern});
    return result.succeeded() ? lines(result.output) : std::vector<std::string>{};
}

std::optional<std::string> AppWindow::caption() const {
    const auto result = xdotool({"getwindowname", id_});
    if (!result.succeeded()) return std::nullopt;
    auto name = result.output;
    // xdotool ends the name with a line feed of its own; only that one is taken off.
    if (!name.empty() && name.back() == '\n') name.pop_back();
    return name;
}

QRect AppWindow::geometry() const {
    const auto result = session_.run({"xwininfo", "-id", id_});
    if (!result.succeeded()) return {};
    const auto x = fieldOf(result.output, "Absolute upper-left X:");
    const auto y = fieldOf(result.output, "Absolute upper-left Y:");
    const auto width = fieldOf(result.output, "Width:");
    const auto height = fieldOf(result.output, "Height:");
    // A listing that lacks any of the four numbers gives a null rectangle, never a partly filled
    // one.
    if (!x || !y || !width || !height) return {};
    return {*x, *y, *width, *height};
}

std::optional<std::string> AppWindow::property(const std::string& name,
                                               const std::string& format) const {
    std::vector<std::string> argv{"xprop", "-id", id_, "-notype"};
    if (!format.empty()) {
        // One value after another, separated by commas: "=v0, v1, ...".
        argv.insert(argv.end(), {"-f", name, format, "=$0+\\n"});
    }
    argv.push_back(name);
    const auto result = session_.run(argv);
    // xprop reports a missing property in its output and still exits with success, so the exit
    // code alone would not show it.
    if (!result.succeeded() || result.output.find("not found") != std::string::npos) {
        return std::nullopt;
    }
    return result.output;
}

bool AppWindow::running() const { return process_ != nullptr && process_->running(); }

// Sends the message a window manager sends when the user clicks the close button. True means that
// the X server took the message, not that the window has closed: the program may still ask the
// user or refuse.
bool AppWindow::askToClose() const {
    xcb_connection_t* c = xcb_connect(session_.display().c_str(), nullptr);
    bool sent = false;
    // Before a successful launch the id is empty, and std::stoul would throw on it.
    if (!xcb_connection_has_error(c) && !id_.empty()) {
        const auto atom = [c](const char* name) {
            // The 0 has the server create the atom if no client has named it yet. The reply is
            // allocated by xcb and is the caller's to free.
            xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
                c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
                nullptr);
            const xcb_atom_t value = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
            std::free(reply);
            return value;
        };
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = static_cast<xcb_window_t>(std::stoul(id_));
        message.type = atom("WM_PROTOCOLS");
        message.data.data32[0] = atom("WM_DELETE_WINDOW");
        message.data.data32[1] = XCB_CURRENT_TIME;
        // With an empty event mask the server delivers the event to the client that created the
        // window, which is the program itself.
        xcb_send_event(c, 0, message.window, XCB_EVENT_MASK_NO_EVENT,
                       reinterpret_cast<const char*>(&message));
        // A round trip: the server has taken the message before the connection goes.
        std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
        sent = !xcb_connection_has_error(c);
    }
    // Needed after a failed connection too: xcb_connect returns an object to release even then.
    xcb_disconnect(c);
    return sent;
}

std::string AppWindow::log() const { return process_ != nullptr ? process_->log() : std::string(); }

support::CommandResult AppWindow::xdotool(std::vector<std::string> arguments) const {
    arguments.insert(arguments.begin(), "xdotool");
    return session_.run(arguments);
}

// Coordinates count from the window's upper left corner. The words are returned, not run, so that
// callers can append a button action and have one xdotool process do both in order.
std::vector<std::string> AppWindow::pointerAt(int x, int y) const {
    return {"mousemove", "--window", id_, std::to_string(x), std::to_string(y)};
}

support::CommandResult AppWindow::moveTo(int x, int y) const { return xdotool(pointerAt(x, y)); }

support::CommandResult AppWindow::clickAt(int x, int y, int button) const {
    auto arguments = pointerAt(x, y);
    arguments.insert(arguments.end(), {"click", std::to_string(button)});
    return xdotool(arguments);
}

support::CommandResult AppWindow::pressAt(int x, int y, int button) const {
    auto arguments = pointerAt(x, y);
    arguments.insert(arguments.end(), {"mousedown", std::to_string(button)});
    return xdotool(arguments);
}

support::CommandResult AppWindow::releaseAt(int x, int y, int button) const {
    auto arguments = pointerAt(x, y);
    arguments.insert(arguments.end(), {"mouseup", std::to_string(button)});
    return xdotool(arguments);
}

support::CommandResult AppWindow::drag(QPoint from, QPoint to, int button, int steps) const {
    auto arguments = pointerAt(from.x(), from.y());
    arguments.insert(arguments.end(), {"mousedown", std::to_string(button)});
    // At least one step, which also keeps the division below from dividing by zero.
    steps = std::max(steps, 1);
    for (int step = 1; step <= steps; ++step) {
        // Multiplied before it is divided, so the last step lands exactly on the target. From (10,
        // 10) to (50, 30) in four steps the pointer visits (20, 15), (30, 20), (40, 25) and (50,
        // 30).
        const QPoint at = from + (to - from) * step / steps;
        arguments.insert(arguments.end(), {"sleep", kDragStepPause});
        const auto move = pointerAt(at.x(), at.y());
        arguments.insert(arguments.end(), move.begin(), move.end());
    }
    // The pause lets the program see the last move before the button comes up.
    arguments.insert(arguments.end(), {"sleep", kDragStepPause, "mouseup", std::to_string(button)});
    return xdotool(arguments);
}

// X11 reports the wheel as buttons: 4 turns it away from the user, 5 towards.
support::CommandResult AppWindow::wheelAt(int x, int y, int notchesDown, bool withShift) const {
    // The sign picks the button and the size the number of clicks: 3 clicks button 5 three times,
    // -2 clicks button 4 twice. Shift is pressed and released within the same command, after the
    // pointer is in place.
    auto arguments = pointerAt(x, y);
    if (withShift) arguments.insert(arguments.end(), {"keydown", "shift"});
    arguments.insert(arguments.end(), {"click", "--repeat", std::to_string(std::abs(notchesDown)),
                                       notchesDown > 0 ? "5" : "4"});
    if (withShift) arguments.insert(arguments.end(), {"keyup", "shift"});
    return xdotool(arguments);
}

support::CommandResult AppWindow::focus() const { return xdotool({"windowfocus", "--sync", id_}); }

support::CommandResult AppWindow::key(const std::string& keys) const {
    // Keys go to whichever window has the focus, so without it nothing is sent and the caller gets
    // the failed focus command's result.
    if (auto focused = focus(); !focused.succeeded()) return focused;
    // Each word becomes an argument of its own: "ctrl+a Delete" is two key presses, one after the
    // other.
    auto arguments = words(keys);
    arguments.insert(arguments.begin(), "key");
    return xdotool(arguments);
}

support::CommandResult AppWindow::typeText(const std::string& utf8) const {
    if (auto focused = focus(); !focused.succeeded()) return focused;
    // The "--" ends the options, so a text that starts with a dash is typed and not read as one.
    return xdotool({"type", "--delay", "20", "--", utf8});
}

// The last pixel in the bottom right corner. No window is named here, so the coordinates are those
// of the screen.
support::CommandResult AppWindow::parkPointer() const {
    const QSize screen = X11Session::kScreenSize;
    return xdotool(
        {"mousemove", std::to_string(screen.width() - 1), std::to_string(screen.height() - 1)});
}

QImage AppWindow::screenshot() const { return session_.screenshot(); }

std::optional<Pixel> AppWindow::pixelAt(const QImage& screenshot, int x, int y) const {
    // From window to screen coordinates: with the client area at (100, 50), the point (5, 7) is
    // read at (105, 57).
    const QPoint at = clientArea_.topLeft() + QPoint(x, y);
    if (!screenshot.valid(at)) return std::nullopt;
    return Pixel::fromRgb(screenshot.pixel(at));
}

QImage AppWindow::clientImage(const QImage& screenshot) const {
    return screenshot.copy(clientArea_);
}

// A screen that looks the same twice proves nothing while the program is held up (a busy
// machine can leave it unscheduled for longer than any pause between screenshots), so the
// program must also have answered a ping between them: it has then taken the input sent before
// and gone round its event loop, where it paints what that input changed.
QImage AppWindow::settledScreenshot(std::chrono::milliseconds timeout) const {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    QImage shot;
    QImage previous;
    int quietTurns = 0;
    support::waitUntil(
        [&] {
            // The first picture has none to match, so the earliest success is the third: the
            // second match in a row, with a ping answered after each of the two pictures before
            // it. A changed picture or an unanswered ping starts the count again.
            shot = screenshot();
            QImage client = clientImage(shot);
            const bool same = !client.isNull() && client == previous;
            quietTurns = same ? quietTurns + 1 : 0;
            previous = std::move(client);
            if (quietTurns >= kQuietTurns) return true;
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            // The ping may use up only the time that is left, and at least a millisecond, as the
            // time left can be zero or negative by now.
            if (!answersPing(std::max(left, std::chrono::milliseconds(1)))) quietTurns = 0;
            return false;
        },
        timeout, kPollInterval);
    // On a timeout this is the last picture taken, settled or not; the result does not tell the
    // two apart.
    return shot;
}

bool AppWindow::answersPing(std::chrono::milliseconds timeout) const {
    return !id_.empty() &&
           AnswersPing(session_.display(), static_cast<std::uint32_t>(std::stoul(id_)), timeout);
}

}  // namespace e2e
