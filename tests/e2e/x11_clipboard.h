#pragma once

#include <sys/types.h>

#include <QImage>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "support/run_command.h"

namespace e2e {

class X11Session;

// The CLIPBOARD selection of a session, read and written with xclip the way another program
// on the desktop would. xclip serves one target at a time, so a put offers either text or a
// PNG image, never both.
class X11Clipboard {
public:
    explicit X11Clipboard(X11Session& session) : session_(session) {}

    // Makes an xclip server the owner of the clipboard with the given data and returns once
    // it serves it (the server runs until another program takes the clipboard). The result
    // succeeded() when it does; describe() says what went wrong otherwise.
    support::CommandResult putText(const std::string& utf8);
    support::CommandResult putPng(const QImage& image);
    support::CommandResult put(const std::string& target, const std::string& bytes);

    // The targets the clipboard's owner offers; empty when nobody owns it.
    std::vector<std::string> targets() const;
    // The clipboard's text (UTF8_STRING) as UTF-8, or nullopt when its owner offers none.
    std::optional<std::string> text() const;
    // The clipboard's image/png, decoded; a null image when its owner offers none.
    QImage png() const;
    // The raw bytes of one target, or nullopt when it cannot be had.
    std::optional<std::string> read(const std::string& target) const;
    bool offers(const std::string& target) const;

    // The window that owns a selection, asked of the X server without asking the owner anything:
    // 0 when nobody owns it.
    std::uint32_t owner(const std::string& selection = "CLIPBOARD") const;

    // Stops the last clipboard server where it is: it keeps owning the clipboard but answers no
    // request any more, like a program that hangs.
    bool freezeOwner();

private:
    X11Session& session_;
    int serverCount_ = 0;
    pid_t lastServer_ = -1;
};

}  // namespace e2e
