#include "platform/fonts.h"

#include <QStringList>
#include <cmath>

namespace platform {

QString ResolveFace(const std::string& face) {
    if (face == "MS Sans Serif") return QStringLiteral("Liberation Sans");
    return QString::fromStdString(face);
}

namespace {

QFont BaseFont(const FontSpec& wanted) {
    QFont font;
    const QString face = ResolveFace(wanted.face);
    if (!face.isEmpty()) font.setFamilies(QStringList() << face << QStringLiteral("Liberation Sans"));
    font.setBold(wanted.bold);
    font.setItalic(wanted.italic);
    font.setStyleStrategy(QFont::PreferDefault);
    return font;
}

}  // namespace

QFont ToWidgetFont(const FontSpec& wanted) {
    QFont font = BaseFont(wanted);
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(wanted.points * kDotsPerInch / 72.0))));
    return font;
}

QFont ToDrawingFont(const FontSpec& wanted) {
    QFont font = BaseFont(wanted);
    font.setPointSizeF(wanted.points > 0 ? wanted.points : 1.0);
    // Left to its default, Qt turns hinting off when the screen is scaled, and the glyphs drawn
    // into the image then change with the screen. Light vertical hinting is what the desktop's
    // font settings give at 1x, so the image stays the same at every scale.
    font.setHintingPreference(QFont::PreferVerticalHinting);
    return font;
}

}  // namespace platform
