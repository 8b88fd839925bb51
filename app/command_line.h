#pragma once

#include <string>

namespace app {

// What the command line asks before Qt reads it: an answer that needs no window, and whether it
// names the window system or the X display itself, in which case an unset DISPLAY is no reason
// to give up. Qt takes its own options with one dash or two; so does this.
struct CommandLine {
    enum class Answer { OpenWindow, Help, Version };
    Answer answer = Answer::OpenWindow;
    bool namesPlatform = false;  // -platform name
    bool namesDisplay = false;   // -display name
};

CommandLine ReadCommandLine(int argc, const char* const argv[]);

// The answers to --help and --version, each ending with a line end.
std::string HelpText();
std::string VersionText();

}  // namespace app
