/*
 * Turns clipboard bytes into an image under a limit taken from Qt's image allocation limit. The
 * header is judged by the clipboard rules before decoding, and the decoded image is measured
 * again.
 */
#include "platform/clipboard/picture_decoding.h"

#include <QBuffer>
#include <QImageReader>
#include <string_view>

#include "platform/clipboard/clipboard_rules.h"

namespace platform {

namespace rules = clipboard_rules;

std::int64_t ClipboardPictureLimitBytes() {
    return rules::PictureLimitBytes(QImageReader::allocationLimit());
}

// At a limit of 128 MB, 8192 x 4096 pixels take exactly 134217728 bytes and fit; one more row does
// not.
bool FitsClipboardPictureLimit(QSize size) {
    return size.isValid() &&
           rules::FitsPictureLimit(size.width(), size.height(), ClipboardPictureLimitBytes());
}

// The size is read from the header first, so that a picture the rules refuse is never decoded
// and its pixels never allocated.
QImage DecodeWithinLimit(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    const QSize size = reader.size();
    // Without a size from the header the rules are skipped, and only the check after read()
    // applies.
    if (size.isValid()) {
        const QImage::Format decoded = reader.imageFormat();
        // An unknown format counts as 32 bits. Only RGB32 needs no second picture for display, so
        // ARGB32 counts 8 bytes a pixel.
        const rules::AnnouncedPicture announced{
            size.width(),
            size.height(),
            reader.format().toStdString(),
            decoded == QImage::Format_Invalid ? 32 : QImage::toPixelFormat(decoded).bitsPerPixel(),
            decoded == QImage::Format_RGB32,
        };
        const std::string_view view(bytes.constData(), static_cast<std::size_t>(bytes.size()));
        if (rules::JudgeAnnouncedPicture(announced, view, ClipboardPictureLimitBytes()) !=
            rules::PictureVerdict::Decode)
            return {};
    }
    QImage image = reader.read();
    if (image.isNull() || !FitsClipboardPictureLimit(image.size())) return {};
    return image;
}

}  // namespace platform
