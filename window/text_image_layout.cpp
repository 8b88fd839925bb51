/*
 * Moves the text position down line by line within the height limit.
 */
#include "window/text_image_layout.h"

namespace window {

TextImageLayout::TextImageLayout(int width, int lineHeight, int heightLimit)
    : width_(width), lineHeight_(lineHeight), heightLimit_(heightLimit) {}

void TextImageLayout::endLine() {
    if (full_) return;
    // Tests the next line's bottom: y 16 with height 16 gives 48, which may equal the limit.
    if (y_ + 2 * lineHeight_ > heightLimit_) {
        full_ = true;
        return;
    }
    x_ = 0;
    y_ += lineHeight_;
}

}  // namespace window
