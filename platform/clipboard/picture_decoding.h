#pragma once

#include <QByteArray>
#include <QImage>
#include <cstdint>

namespace platform {

// The most a clipboard picture may take, in bytes, by Qt's image allocation limit. Another
// program's encoded image is kept, or read for a paste, up to this many bytes too: what it really
// takes in memory is its encoded size, whatever size it declares.
std::int64_t ClipboardPictureLimitBytes();

// Whether a picture of this size fits that limit, counted as the 32-bit pixels it is shown as.
bool FitsClipboardPictureLimit(QSize size);

// The picture in these bytes, or a null image when it cannot be decoded within the limit. The
// reader finds the format from the bytes themselves; the first frame of an animation is read.
QImage DecodeWithinLimit(const QByteArray& bytes);

}  // namespace platform
