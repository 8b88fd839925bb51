#pragma once

#include <QColor>
#include <QRgb>

#include "engine/colour.h"

namespace platform {

using engine::ColourValue;

// The one place where the 0x00BBGGRR colours of the program meet Qt's 0xAARRGGBB.
inline QRgb ToQRgb(ColourValue colour) {
    const auto c = static_cast<unsigned>(colour.value());
    return qRgb(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF),
                static_cast<int>((c >> 16) & 0xFF));
}

inline ColourValue FromQRgb(QRgb rgb) {
    return engine::MakeColour(qRed(rgb), qGreen(rgb), qBlue(rgb));
}

inline QColor ToQColor(ColourValue colour) { return QColor::fromRgb(ToQRgb(colour)); }

}  // namespace platform
