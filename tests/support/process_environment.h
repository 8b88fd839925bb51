#pragma once

#include <map>
#include <string>
#include <vector>

namespace support {

// The environment a child process gets: this process's own, with some variables set or removed.
class ProcessEnvironment {
public:
    static ProcessEnvironment inherited();

    void set(const std::string& name, const std::string& value);
    void unset(const std::string& name);
    std::vector<std::string> entries() const;  // "NAME=value", for execve

private:
    std::map<std::string, std::string> variables_;
};

}  // namespace support
