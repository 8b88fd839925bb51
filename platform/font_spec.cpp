/*
 * Turns a font description into a Qt font, sized in whole pixels for widgets or in exact points
 * for drawing.
 */
#include "platform/font_spec.h"

#include <QStringList>
#include <cmath>

namespace platform {

QString ResolveFace(const std::string& face) {
    if (face == "MS Sans Serif") return QStringLiteral("Liberation Sans");
    return QString::fromStdString(face);
}

namespace {

QFont BaseFont(const FontSpec& spec) {
    QFont font;
    const QString face = ResolveFace(spec.face);
    // An empty face keeps the application's default family.
    if (!face.isEmpty()) font.setFamilies(QStringList() << face << QStringLiteral("Liberation Sans"));
    font.setBold(spec.bold);
    font.setItalic(spec.italic);
    font.setStyleStrategy(QFont::PreferDefault);
    return font;
}

}  // namespace

QFont ToWidgetFont(const FontSpec& spec) {
    QFont font = BaseFont(spec);
    // At 96 dots per inch, 9 points give 12 pixels; 0.3 would round to 0, so 1 is the floor.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(spec.points * kDotsPerInch / 72.0))));
    return font;
}

QFont ToDrawingFont(const FontSpec& spec) {
    QFont font = BaseFont(spec);
    // Qt rejects point sizes of zero or less.
    font.setPointSizeF(spec.points > 0 ? spec.points : 1.0);
    return font;
}

}  // namespace platform
