#include "window/text_image_layout.h"

namespace window {

TextImageLayout::TextImageLayout(int width, int lineHeight, int heightLimit)
    : width_(width), lineHeight_(lineHeight), heightLimit_(heightLimit) {}

std::optional<TextImageLayout::Cell> TextImageLayout::place(int characterWidth) {
    if (full_) return std::nullopt;
    if (x_ > 0 && x_ + characterWidth > width_) {  // ending exactly at the right edge still fits
        endLine();
        if (full_) return std::nullopt;
    }
    const Cell cell{x_, y_};
    x_ += characterWidth;
    return cell;
}

void TextImageLayout::endLine() {
    if (full_) return;
    if (y_ + 2 * lineHeight_ > heightLimit_) {
        full_ = true;
        return;
    }
    x_ = 0;
    y_ += lineHeight_;
}

}  // namespace window
