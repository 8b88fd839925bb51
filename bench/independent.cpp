/*
 * Pure arithmetic that turns strip columns into colours one channel at a time and maps text
 * positions, image positions and screen pixels to columns; arguments are not checked, so counts
 * used as divisors must be above zero.
 */
#include "independent.h"

#include <algorithm>
#include <cmath>

namespace bench {

namespace {

constexpr int kLastLighter = 205;

// A channel of 100 gives 255 at column 0, 101 at column 205 and 99 at column 206, so 100 itself
// never appears.
int TintChannel(int c, int column) {
    if (column <= kLastLighter) return std::min(c + (kLastLighter + 1 - column), 255);
    const int n = column - kLastLighter;  // 1 to 207 steps down
    if (n <= c) return c - n;
    return (n - c) % 2 == 1 ? 1 : 0;  // run down: flips between 1 and 0
}

int BlendChannel(int start, int end, int column) {
    const double step = -((start - end) / 255.0);
    // Rounds down on falling channels too: from 10 to 0, column 1 gives floor(-0.04) = -1, so 9,
    // where truncation would leave 10.
    return static_cast<int>(std::floor(step * column)) + start;
}

}  // namespace

QRgb TintColumn(QRgb picked, int column) {
    return qRgb(TintChannel(qRed(picked), column), TintChannel(qGreen(picked), column),
                TintChannel(qBlue(picked), column));
}

QRgb BlendColumn(QRgb start, QRgb end, int column) {
    return qRgb(BlendChannel(qRed(start), qRed(end), column),
                BlendChannel(qGreen(start), qGreen(end), column),
                BlendChannel(qBlue(start), qBlue(end), column));
}

int TextColumn(long long n, long long i) {
    return static_cast<int>(std::floor(254.0 / static_cast<double>(n) * static_cast<double>(i)));
}

int ImageColumn(long long m, long long j) {
    return static_cast<int>(std::floor(static_cast<double>(j) * (255.0 / static_cast<double>(m))));
}

QString HexText(QRgb colour) {
    return QString::asprintf("%02X%02X%02X", qRed(colour), qGreen(colour), qBlue(colour));
}

std::string HexString(QRgb colour) { return HexText(colour).toStdString(); }

int ColumnAtPixel(int pixel, int pixels, int columns) {
    return static_cast<int>(static_cast<long long>(pixel) * columns / pixels);
}

bool PixelCoversColumn(int pixel, int pixels, int columns, int column) {
    // Column c spans [c, c + 1) units; pixel p spans [p, p + 1) * columns / pixels units.
    const long long left = static_cast<long long>(pixel) * columns;
    const long long right = static_cast<long long>(pixel + 1) * columns;
    const long long columnLeft = static_cast<long long>(column) * pixels;
    const long long columnRight = static_cast<long long>(column + 1) * pixels;
    // Strict comparisons leave out columns that only touch: with 207 pixels and 413 columns, pixel
    // 0 spans 0 to 413 and covers columns 0 and 1, while column 2 starts at 414.
    return columnLeft < right && columnRight > left;
}

}  // namespace bench
