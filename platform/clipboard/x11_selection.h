#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace platform {

// Reads the CLIPBOARD selection of another program on X11 over a connection of its own. Qt's
// clipboard asks the owner again whenever its answer was empty or a selection-change
// notification arrived, and a hung owner then costs a wait per question; this connection
// listens to nothing but the answers it asked for, so nothing that arrives while it waits can
// make it ask again. It also gives every target as its owner sent it, UTF8_STRING included,
// which Qt gives only as decoded text.
class X11Selection {
public:
    // How long all that one action asks of the owner is waited for, together: its targets, the
    // data of each target it asks for and every piece of an incremental answer. The user waits
    // once, however slowly the owner answers.
    static constexpr int kActionWaitMilliseconds = 5000;

    // Nullptr when there is no X display to connect to.
    static std::unique_ptr<X11Selection> Connect();
    ~X11Selection();
    X11Selection(const X11Selection&) = delete;
    X11Selection& operator=(const X11Selection&) = delete;

    // The questions of one action, all answered within one wait from when they begin. The owner
    // is asked at most once for its targets and at most once for each target; after one
    // question went unanswered in time nothing more is asked.
    class Questions {
    public:
        explicit Questions(X11Selection& selection);
        // Empty when nobody owns the clipboard or the owner does not answer.
        const std::vector<std::string>& targets();
        // The target's bytes as its owner sent them; nullopt when it refuses, has not answered
        // whole by the deadline, or sends more than maxBytes (the transfer is then abandoned).
        std::optional<std::string> data(const std::string& target, std::size_t maxBytes);
        bool ownerIsSilent() const { return silent_; }

    private:
        X11Selection& selection_;
        std::optional<std::vector<std::string>> targets_;
        std::set<std::string> asked_;
        bool silent_ = false;
        std::chrono::steady_clock::time_point deadline_;
    };

private:
    struct Connection;
    enum class Outcome { Data, Refused, Silent, TooLarge };
    explicit X11Selection(std::unique_ptr<Connection> connection);
    Outcome convert(const std::string& target, std::size_t maxBytes, std::string* bytes,
                    std::chrono::steady_clock::time_point deadline);

    std::unique_ptr<Connection> connection_;
};

}  // namespace platform
