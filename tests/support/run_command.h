#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "process_environment.h"

namespace support {

struct CommandResult {
    std::vector<std::string> argv;
    bool started = false;   // false: the program could not be run at all
    bool timedOut = false;  // the command was ended because it ran past its time
    int exitCode = -1;      // -1 when it did not exit normally
    std::string output;     // standard output, as bytes
    std::string errors;     // standard error

    bool succeeded() const { return started && !timedOut && exitCode == 0; }
    // One line for a failure message: the command, how it ended and what it printed on stderr.
    std::string describe() const;
};

// Runs a command to its end, collecting what it prints. Standard input is /dev/null. A command
// still running after `timeout` is killed together with everything it forked.
CommandResult runCommand(const std::vector<std::string>& argv,
                         const ProcessEnvironment& environment,
                         std::chrono::milliseconds timeout = std::chrono::seconds(15));

}  // namespace support
