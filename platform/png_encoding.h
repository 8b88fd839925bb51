#pragma once

class QByteArray;
class QImage;

namespace platform {

// How an exported picture is offered as PNG. Every row is filtered by its difference from the row
// above and deflated at zlib's fastest level: the pictures exported are drawn of lines and flat
// areas, which this keeps small (a 1530 x 1530 gradient in about 35 KB), and it encodes in a
// quarter of the time of Qt's writer, whose trial of every filter on every row costs more than
// the compression itself.
inline constexpr int kPngZlibLevel = 1;

// The image as PNG: 8-bit RGB, or RGBA when it has an alpha channel; empty when it is empty or
// libpng fails.
QByteArray EncodePng(const QImage& image);

}  // namespace platform
