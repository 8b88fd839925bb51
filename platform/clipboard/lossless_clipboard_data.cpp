/*
 * Keeps an export's picture and another program's bytes beside QMimeData, which holds only empty
 * placeholders for them. The setters register the formats; retrieveData() puts the real content in
 * place of a placeholder when a format is asked for.
 */
#include "platform/clipboard/lossless_clipboard_data.h"

#include <QBuffer>
#include <QStringList>

#include "platform/png_encoding.h"

namespace platform {

namespace {

const QString kQtImage = QStringLiteral("application/x-qt-image");
const QString kPng = QStringLiteral("image/png");

QStringList LosslessFormats() { return {kPng, QStringLiteral("image/bmp")}; }

}  // namespace

void LosslessClipboardData::setBitmap(const QImage& image) {
    image_ = image;
    // Placeholders keep the formats in the order they are placed.
    for (const QString& format : LosslessFormats()) setData(format, QByteArray());
}

void LosslessClipboardData::setAsItCame(const QString& format, const QByteArray& bytes) {
    asItCame_.insert(format, bytes);
    setData(format, QByteArray());  // a placeholder, in the order placed
}

QVariant LosslessClipboardData::retrieveData(const QString& format, QMetaType type) const {
    // Kept bytes are looked up first, so they win over the bitmap's own encoding under the same
    // format.
    if (const auto kept = asItCame_.constFind(format); kept != asItCame_.constEnd()) return *kept;
    if (!image_.isNull()) {
        if (format == kQtImage && type.id() == QMetaType::QImage) return image_;
        if (LosslessFormats().contains(format)) return encoded(format);
    }
    return QMimeData::retrieveData(format, type);
}

QByteArray LosslessClipboardData::encoded(const QString& format) const {
    // A reference into the hash: filling it fills the cache, so later requests skip the encoding.
    // An encoding that came out empty is tried again.
    QByteArray& bytes = encodings_[format];
    if (bytes.isEmpty() && format == kPng) {
        bytes = EncodePng(image_);
    } else if (bytes.isEmpty()) {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image_.save(&buffer, "BMP");
    }
    return bytes;
}

}  // namespace platform
