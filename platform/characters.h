#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The characters of a text as a person counts them: one user-perceived character (an accented
// letter, an emoji) is one entry, except that carriage return and line feed are always two.
std::vector<std::string> SplitCharacters(std::string_view utf8);

// The same characters as views into the text, without a copy of each: an ASCII text needs no
// table at all, any other one an offset per character. A text that is not valid UTF-8 is first
// made valid in place, each bad sequence becoming U+FFFD as wherever the program reads text, so
// the views point into `utf8` as it is afterwards; it must outlive them.
class TextCharacters {
public:
    explicit TextCharacters(std::string& utf8);

    std::size_t size() const { return ascii_ ? text_.size() : starts_.size() - 1; }
    std::string_view operator[](std::size_t i) const {
        if (ascii_) return text_.substr(i, 1);
        return text_.substr(starts_[i], starts_[i + 1] - starts_[i]);
    }
    // The text, and where each character starts in it with its end last; no starts when each
    // byte is a character.
    std::string_view text() const { return text_; }
    std::span<const std::size_t> starts() const { return starts_; }

private:
    std::string_view text_;
    bool ascii_ = true;
    std::vector<std::size_t> starts_;  // and the end of the text last
};

}  // namespace platform
