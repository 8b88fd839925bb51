/*
 * Scans the arguments without changing them, so that main can print an answer or check for a
 * display before passing the same argv to QApplication.
 */
#include "app/command_line.h"

#include <string_view>

namespace app {

namespace {

// "--name" as Qt reads it: the same as "-name".
std::string_view OneDash(std::string_view argument) {
    // The length test leaves a bare "--" whole, while "--help" becomes "-help".
    if (argument.size() > 2 && argument.substr(0, 2) == "--") argument.remove_prefix(1);
    return argument;
}

}  // namespace

// The first help or version option wins, so "-h -v" gives Help; later arguments are still scanned
// for a platform or display.
CommandLine ReadCommandLine(int argc, const char* const argv[]) {
    CommandLine line;
    for (int i = 1; i < argc; ++i) {
        const std::string_view option = OneDash(argv[i]);
        const bool valueFollows = i + 1 < argc;
        if (option == "-platform" && valueFollows) {
            line.namesPlatform = true;
            // Steps over the value, so the "-h" in "-platform -h" is not taken as a request for
            // help.
            ++i;
        } else if (option == "-display" && valueFollows) {
            line.namesDisplay = true;
            ++i;
        } else if (line.answer == CommandLine::Answer::OpenWindow) {
            if (option == "-help" || option == "-h") line.answer = CommandLine::Answer::Help;
            if (option == "-version" || option == "-v") line.answer = CommandLine::Answer::Version;
        }
    }
    return line;
}

std::string HelpText() {
    return "Usage: huevane [-platform name] [-display name] [Qt options]\n"
           "Pick colours and make shaded text and gradient images for web pages.\n"
           "\n"
           "  -platform name   the window system: xcb (X11), wayland or offscreen\n"
           "  -display name    the X display to open the window on, for example :0\n"
           "  -h, --help       show this help and exit\n"
           "  -v, --version    show the version and exit\n"
           "\n"
           "It takes the options of every Qt program; see huevane(1).\n";
}

// HUEVANE_VERSION must expand to a string literal, as the compiler joins it to its neighbours.
std::string VersionText() { return "huevane " HUEVANE_VERSION "\n"; }

}  // namespace app
