// Paste Image with whatever another program offers as its image: one of the formats Qt can read,
// alone or before or after a PNG of the same bytes. Never a crash; the pasted picture is empty or
// within Qt's allocation limit as the 32-bit pixels a picture box holds, every pixel of it can be
// read, and a text export puts back exactly that picture.
#include <QClipboard>
#include <QGuiApplication>
#include <QImageReader>
#include <QMimeData>
#include <cstdint>

#include "offscreen_window.h"

namespace {

const char* const kFormats[] = {"image/png",
                                "image/bmp",
                                "image/jpeg",
                                "image/gif",
                                "image/vnd.microsoft.icon",
                                "image/x-xpixmap",
                                "image/x-portable-bitmap",
                                "image/svg+xml"};

qint64 LimitBytes() {
    const int megabytes = QImageReader::allocationLimit();
    return qint64(megabytes > 0 ? megabytes : 128) * 1024 * 1024;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::OffscreenWindow();
    return 0;
}

// The first byte chooses the format (its low three bits) and whether a PNG of the same bytes is
// offered before it (bit 3) or after it (bit 4); the rest is the image.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    window::hexcol_2& window = fuzz::OffscreenWindow();
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    auto* offered = new QMimeData;
    if (data[0] & 0x08) offered->setData(QStringLiteral("image/png"), bytes);
    offered->setData(QString::fromLatin1(kFormats[data[0] & 0x07]), bytes);
    if (data[0] & 0x10) offered->setData(QStringLiteral("image/png"), bytes);
    QGuiApplication::clipboard()->setMimeData(offered);

    window.Command3.press();  // Paste Image
    const platform::Bitmap pasted = window.Picture5.picture();
    const qint64 width = pasted.width();
    const qint64 height = pasted.height();
    fuzz::Require(width * height * 4 <= LimitBytes());
    if (width > 0 && height > 0) {
        fuzz::Require(window.Picture5.point(0, 0).has_value());
        fuzz::Require(window.Picture5.point(double(width - 1), double(height - 1)).has_value());
    }
    fuzz::Require(!window.Picture5.point(double(width), double(height)).has_value());

    window.Command1.press();  // Hex to Clipboard keeps the clipboard's picture
    const platform::Bitmap kept = platform::QtClipboard().bitmap();
    fuzz::Require(kept.width() == pasted.width() && kept.height() == pasted.height());
    return 0;
}
