#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "process_environment.h"

namespace support {

// Where the three standard streams of a spawned process go: an open descriptor of ours, or
// -1 for /dev/null.
struct StandardStreams {
    int input = -1;
    int output = -1;
    int errors = -1;
};

// Starts argv[0] (looked up on PATH) as the leader of a new process group, so that it and
// anything it forks can be ended together with killProcessGroup. Returns the pid, or -1 with
// the reason in *error when the program could not be run.
pid_t spawnInOwnGroup(const std::vector<std::string>& argv, const ProcessEnvironment& environment,
                      StandardStreams streams, std::string* error);

// Sends the signal to every process of the group that pid leads.
void killProcessGroup(pid_t pid, int signal);

// True when the program can be found on PATH (or is an executable path).
bool programOnPath(const std::string& name);

}  // namespace support
