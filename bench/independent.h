#pragma once

#include <QRgb>
#include <QString>
#include <string>

// The program's colour rules worked out again from their description, independently of its
// code: the floors draw with them and the figures check the window's results against them.
namespace bench {

inline constexpr int kTintColumns = 413;
inline constexpr int kBlendColumns = 256;

// Column 0 to 412 of the tint strip of a picked colour, from the closed form of its two halves.
QRgb TintColumn(QRgb picked, int column);

// Column 0 to 255 of the blend bar from `start` to `end`.
QRgb BlendColumn(QRgb start, QRgb end, int column);

// The bar column that character i (1 to n) of a text samples, and position j (0 to m - 1) of
// an image.
int TextColumn(long long n, long long i);
int ImageColumn(long long m, long long j);

// RRGGBB in upper case.
QString HexText(QRgb colour);
std::string HexString(QRgb colour);

// A picture of `columns` columns squeezed into `pixels` screen pixels: the column under the
// left edge of screen pixel `pixel`, one of those the pixel may show.
int ColumnAtPixel(int pixel, int pixels, int columns);
// True when screen pixel `pixel` covers part of `column`, so that it may show it.
bool PixelCoversColumn(int pixel, int pixels, int columns, int column);

}  // namespace bench
