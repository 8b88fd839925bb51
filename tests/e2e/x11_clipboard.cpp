/*
 * Puts data on the clipboard and reads it back by running xclip against the session's display. A
 * put writes the bytes to a scratch file, starts a long-running xclip on it and watches its log
 * until it serves; the text and PNG puts both go through that path. Reads run a short xclip to its
 * end, and the typed reads check the offered targets first. The owner query goes to the X server
 * through xcb instead, so it works even while the owner is stopped. The pid kept by a put is what
 * a later freeze acts on.
 */
#include "x11_clipboard.h"

#include <signal.h>
#include <xcb/xcb.h>

#include <QBuffer>
#include <QByteArray>
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "support/wait.h"
#include "x11_session.h"

namespace e2e {

namespace {

constexpr auto kServeTimeout = std::chrono::seconds(10);
// xclip -verbose prints this once it owns the selection and answers requests.
constexpr const char* kServingMessage = "Waiting for selection requests";

}  // namespace

support::CommandResult X11Clipboard::put(const std::string& target, const std::string& bytes) {
    // Counting up gives each put its own data file and log, so a serving message left by an
    // earlier xclip cannot be taken for this one's.
    const int number = ++serverCount_;
    const std::string dataPath =
        session_.scratchPath("clipboard" + std::to_string(number) + ".data");
    support::CommandResult result;
    result.argv = {"xclip", "-verbose", "-selection", "clipboard", "-t", target, "-i", dataPath};
    {
        // The inner scope closes the stream, which flushes it, before xclip is started on the
        // file.
        std::ofstream data(dataPath, std::ios::binary);
        data.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!data) {
            result.errors = "cannot write " + dataPath;
            return result;
        }
    }
    // -verbose keeps xclip in the foreground, so it stays a child that teardown can end.
    auto& server = session_.startClient(result.argv, "xclip" + std::to_string(number) + ".log");
    if (!server.started()) {
        result.errors = server.startError();
        return result;
    }
    result.started = true;
    lastServer_ = server.pid();
    const bool serving = support::waitUntil(
        [&] {
            // An xclip that exits early also ends the wait, so its failure is reported at once and
            // not after the full timeout.
            return !server.running() || server.log().find(kServingMessage) != std::string::npos;
        },
        kServeTimeout);
    // The wait also succeeds when xclip has exited, so being alive is checked again here.
    if (serving && server.running()) {
        result.exitCode = 0;
    } else {
        // Still running at this point means the time ran out; an xclip that exited is an error but
        // no timeout.
        result.timedOut = server.running();
        result.errors = "xclip is not serving the clipboard: " + server.log();
    }
    return result;
}

std::uint32_t X11Clipboard::owner(const std::string& selection) const {
    // xcb_connect gives back a connection object even when it fails, so the disconnect below runs
    // in both cases.
    xcb_connection_t* c = xcb_connect(session_.display().c_str(), nullptr);
    std::uint32_t window = 0;
    if (!xcb_connection_has_error(c)) {
        // The 1 is only_if_exists: a selection name the server has never seen yields XCB_ATOM_NONE
        // and the result stays 0, without creating an atom.
        xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
            c,
            xcb_intern_atom(c, 1, static_cast<std::uint16_t>(selection.size()), selection.data()),
            nullptr);
        if (atom && atom->atom != XCB_ATOM_NONE) {
            xcb_get_selection_owner_reply_t* reply =
                xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, atom->atom), nullptr);
            if (reply) window = reply->owner;
            std::free(reply);
        }
        std::free(atom);
    }
    xcb_disconnect(c);
    return window;
}

// The pid is -1 until a put has started a server, and kill() with -1 would signal every process it
// may reach, hence the check.
bool X11Clipboard::freezeOwner() { return lastServer_ > 0 && ::kill(lastServer_, SIGSTOP) == 0; }

support::CommandResult X11Clipboard::putText(const std::string& utf8) {
    return put("UTF8_STRING", utf8);
}

support::CommandResult X11Clipboard::putPng(const QImage& image) {
    QByteArray encoded;
    QBuffer buffer(&encoded);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) {
        support::CommandResult result;
        result.errors = "cannot encode the image as PNG";
        return result;
    }
    return put("image/png",
               std::string(encoded.constData(), static_cast<std::size_t>(encoded.size())));
}

std::optional<std::string> X11Clipboard::read(const std::string& target) const {
    auto result = session_.run({"xclip", "-selection", "clipboard", "-t", target, "-o"});
    if (!result.succeeded()) return std::nullopt;
    return std::move(result.output);
}

std::vector<std::string> X11Clipboard::targets() const {
    std::vector<std::string> names;
    const auto listing = read("TARGETS");
    // A failed listing counts as no targets, so offers() is false and text() and png() come back
    // empty.
    if (!listing) return names;
    std::istringstream lines(*listing);
    std::string line;
    while (std::getline(lines, line)) {
        if (!line.empty()) names.push_back(line);
    }
    return names;
}

// xclip hands over its data for any target asked for, offered or not, so the targets are
// checked first: a PNG held by xclip must not read back as text.
bool X11Clipboard::offers(const std::string& target) const {
    const auto names = targets();
    return std::find(names.begin(), names.end(), target) != names.end();
}

std::optional<std::string> X11Clipboard::text() const {
    if (!offers("UTF8_STRING")) return std::nullopt;
    return read("UTF8_STRING");
}

QImage X11Clipboard::png() const {
    const auto bytes = offers("image/png") ? read("image/png") : std::nullopt;
    QImage image;
    if (bytes) {
        image.loadFromData(reinterpret_cast<const uchar*>(bytes->data()),
                           static_cast<int>(bytes->size()), "PNG");
    }
    return image;
}

}  // namespace e2e
