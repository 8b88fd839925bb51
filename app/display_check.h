#pragma once

#include <string>

#include "app/command_line.h"

namespace app {

// The line to print when it is plain before Qt starts that there is no display to open the
// window on: no platform is asked for and neither an X11 nor a Wayland display is named, in the
// environment or on the command line. Empty when there may be one.
std::string MissingDisplayMessage(const CommandLine& line);

// While it lives (around the making of the QApplication), a platform plugin that cannot open
// its display ends the program with one line on standard error and exit status 1, where Qt
// would abort with a core dump. Qt's other messages meanwhile are held back and passed on when
// the guard ends, so a working start prints what it always did.
class PlatformStartGuard {
public:
    PlatformStartGuard();
    ~PlatformStartGuard();
    PlatformStartGuard(const PlatformStartGuard&) = delete;
    PlatformStartGuard& operator=(const PlatformStartGuard&) = delete;
};

}  // namespace app
