#pragma once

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
    // How long one answer, or one piece of an incremental answer, is waited for.
    static constexpr int kWaitMilliseconds = 5000;

    // Nullptr when there is no X display to connect to.
    static std::unique_ptr<X11Selection> Connect();
    ~X11Selection();
    X11Selection(const X11Selection&) = delete;
    X11Selection& operator=(const X11Selection&) = delete;

    // The questions of one action. The owner is asked at most once for its targets and at most
    // once for each target; after one question went unanswered nothing more is asked.
    class Questions {
    public:
        explicit Questions(X11Selection& selection) : selection_(selection) {}
        // Empty when nobody owns the clipboard or the owner does not answer.
        const std::vector<std::string>& targets();
        // The target's bytes as its owner sent them; nullopt when it refuses, does not answer,
        // or sends more than maxBytes (the transfer is then abandoned).
        std::optional<std::string> data(const std::string& target, std::size_t maxBytes);
        bool ownerIsSilent() const { return silent_; }

    private:
        X11Selection& selection_;
        std::optional<std::vector<std::string>> targets_;
        std::set<std::string> asked_;
        bool silent_ = false;
    };

private:
    struct Connection;
    enum class Outcome { Data, Refused, Silent, TooLarge };
    explicit X11Selection(std::unique_ptr<Connection> connection);
    Outcome convert(const std::string& target, std::size_t maxBytes, std::string* bytes);

    std::unique_ptr<Connection> connection_;
};

}  // namespace platform
