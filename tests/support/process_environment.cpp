/*
 * Holds the variables for a child process as a map, filled from this process's environment and
 * changed without touching it. entries() turns the map back into strings, in name order.
 */
#include "process_environment.h"

#include <unistd.h>

extern char** environ;

namespace support {

ProcessEnvironment ProcessEnvironment::inherited() {
    ProcessEnvironment environment;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string text(*entry);
        const auto equals = text.find('=');
        if (equals != std::string::npos) {
            // Split at the first '=', so "A=b=c" gives A the value "b=c"; a repeated name keeps
            // its last value.
            environment.variables_[text.substr(0, equals)] = text.substr(equals + 1);
        }
    }
    return environment;
}

void ProcessEnvironment::set(const std::string& name, const std::string& value) {
    variables_[name] = value;
}

void ProcessEnvironment::unset(const std::string& name) { variables_.erase(name); }

std::vector<std::string> ProcessEnvironment::entries() const {
    std::vector<std::string> result;
    result.reserve(variables_.size());
    for (const auto& [name, value] : variables_) result.push_back(name + "=" + value);
    return result;
}

}  // namespace support
