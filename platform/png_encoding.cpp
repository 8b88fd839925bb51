#include "platform/png_encoding.h"

#include <png.h>

#include <QByteArray>
#include <QImage>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace platform {

namespace {

void AppendBytes(png_structp png, png_bytep data, png_size_t length) {
    static_cast<QByteArray*>(png_get_io_ptr(png))
        ->append(reinterpret_cast<const char*>(data), static_cast<qsizetype>(length));
}

// Rows go to libpng as they lie in memory: 32-bit pixels, blue first on this byte order.
bool Write(const QImage& image, bool alpha, QByteArray& bytes) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, &bytes, AppendBytes, nullptr);
    png_set_compression_level(png, kPngZlibLevel);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.width()),
                 static_cast<png_uint_32>(image.height()), 8,
                 alpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    if (QSysInfo::ByteOrder == QSysInfo::LittleEndian) {
        png_set_bgr(png);
        if (!alpha) png_set_filler(png, 0, PNG_FILLER_AFTER);
    } else {
        png_set_swap_alpha(png);
        if (!alpha) png_set_filler(png, 0, PNG_FILLER_BEFORE);
    }
    for (int y = 0; y < image.height(); ++y)
        png_write_row(png, const_cast<png_bytep>(image.constScanLine(y)));
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return true;
}

// Code that ran before in this process (which one, a profile did not tell) may leave the upper
// halves of the AVX registers in use. Many Intel processors then make every SSE instruction wait
// on them, and zlib's SSE code, most of an encode, ran 2.7 times slower (27 ms against 10 for a
// 1530 x 1530 gradient) when an export followed another within a second or two. Clearing them
// before the encode costs nothing.
#if defined(__x86_64__)
__attribute__((target("avx"))) void ClearUpperVectorHalves() { _mm256_zeroupper(); }
void BeforeSseCode() {
    static const bool avx = __builtin_cpu_supports("avx");
    if (avx) ClearUpperVectorHalves();
}
#else
void BeforeSseCode() {}
#endif

}  // namespace

QByteArray EncodePng(const QImage& image) {
    if (image.isNull()) return {};
    BeforeSseCode();
    const bool alpha = image.hasAlphaChannel();
    const QImage::Format format = alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32;
    const QImage rows = image.format() == format ? image : image.convertToFormat(format);
    QByteArray bytes;
    if (!Write(rows, alpha, bytes)) return {};
    return bytes;
}

}  // namespace platform
