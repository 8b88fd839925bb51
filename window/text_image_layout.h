#pragma once

#include <optional>

namespace window {

// Where the characters of the text image go: line by line from the top-left corner, a character
// that would cross the right edge starting the next line, also in the middle of a word. Lines
// are one line height apart; a line that would reach below the height limit is never started,
// and nothing more is placed once the text has reached it.
class TextImageLayout {
public:
    struct Cell {
        int x;
        int y;  // the top of the character's line
        friend bool operator==(const Cell&, const Cell&) = default;
    };

    TextImageLayout(int width, int lineHeight, int heightLimit);

    // The cell of the next character, `characterWidth` wide, after which the position moves on by
    // that width. A character wider than the whole line stays on a line of its own rather than
    // leaving an empty line above it.
    std::optional<Cell> place(int characterWidth) {
        if (full_) return std::nullopt;
        if (x_ > 0 && x_ + characterWidth > width_) {  // ending exactly at the edge still fits
            endLine();
            if (full_) return std::nullopt;
        }
        const Cell cell{x_, y_};
        x_ += characterWidth;
        return cell;
    }
    // Ends the line: x at 0 and y one line lower.
    void endLine();

    // Full once a line would have started below the height limit.
    bool full() const { return full_; }
    int x() const { return x_; }
    int y() const { return y_; }
    // The bottom of the last line.
    int bottom() const { return y_ + lineHeight_; }

private:
    int width_;
    int lineHeight_;
    int heightLimit_;
    int x_ = 0;
    int y_ = 0;
    bool full_ = false;
};

}  // namespace window
