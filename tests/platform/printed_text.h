#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QString>
#include <string_view>

#include "platform/bitmap.h"
#include "platform/colour_conversion.h"
#include "platform/font_conversion.h"
#include "platform/picture_box.h"

namespace platform_test {

// Text printed on a picture the plain way, one text call per piece, at the print position in the
// picture's drawing font and colour: the reference that a batch of shaped characters must draw
// pixel for pixel. The program itself draws only batches.

inline QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Measured at 96 dpi, as the picture measures its text.
inline int TextWidth(const platform::PictureBox& picture, std::string_view text) {
    QImage device(1, 1, QImage::Format_RGB32);
    device.setDotsPerMeterX(3780);
    device.setDotsPerMeterY(3780);
    const QFontMetrics metrics(platform::ToDrawingFont(picture.drawingFont()), &device);
    return platform::TextAdvance(metrics, ToQString(text));
}

// Moves the print position on by the text's width. Each tab is drawn on its own, so that it takes
// its width as measured rather than reaching to the next tab stop.
inline void Print(platform::PictureBox& picture, std::string_view text) {
    QImage image = picture.image().toQImage();
    const QFont font = platform::ToDrawingFont(picture.drawingFont());
    const QFontMetrics metrics(font, &image);
    const QString string = ToQString(text);
    double x = picture.currentX();
    const double y = picture.currentY();
    {
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(platform::ToQColor(picture.foreColor()));
        qsizetype start = 0;
        while (start < string.size()) {
            qsizetype end = string.indexOf(u'\t', start);
            if (end == start) end = start + 1;  // a tab alone
            if (end < 0) end = string.size();
            const QString part = string.mid(start, end - start);
            painter.drawText(QPointF(x, y + metrics.ascent()), part);
            x += platform::TextAdvance(metrics, part);
            start = end;
        }
    }
    picture.setPicture(platform::Bitmap(image));
    picture.setCurrentX(x);
    picture.setCurrentY(y);
}

// The print position at the start of the next line.
inline void NewLine(platform::PictureBox& picture) {
    picture.setCurrentX(0);
    picture.setCurrentY(picture.currentY() + picture.textHeight());
}

}  // namespace platform_test
