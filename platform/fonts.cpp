#include <QStringList>
#include <cmath>
#include <unordered_set>

#include "platform/font_conversion.h"

namespace platform {

QString ResolveFace(const std::string& face) {
    if (face == "MS Sans Serif") return QStringLiteral("Liberation Sans");
    return QString::fromStdString(face);
}

// Qt lists a family that several foundries make once per foundry, as "Family [Foundry]"; other
// programs know it by the family name alone, which is what fontconfig gives Qt.
std::vector<std::string> PlainFamilies(const QStringList& families) {
    std::vector<std::string> names;
    std::unordered_set<std::string> listed;
    for (QString family : families) {
        const qsizetype tag = family.lastIndexOf(QStringLiteral(" ["));
        if (family.endsWith(u']') && tag > 0) family.truncate(tag);
        std::string name = family.toStdString();
        if (listed.insert(name).second) names.push_back(std::move(name));
    }
    return names;
}

namespace {

QFont BaseFont(const FontSpec& wanted) {
    QFont font;
    const QString face = ResolveFace(wanted.face);
    if (!face.isEmpty())
        font.setFamilies(QStringList() << face << QStringLiteral("Liberation Sans"));
    font.setBold(wanted.bold);
    font.setItalic(wanted.italic);
    font.setStyleStrategy(QFont::PreferDefault);
    return font;
}

}  // namespace

QFont ToWidgetFont(const FontSpec& wanted) {
    QFont font = BaseFont(wanted);
    font.setPixelSize(static_cast<int>(std::lround(wanted.points * kDotsPerInch / 72.0)));
    return font;
}

QFont ToDrawingFont(const FontSpec& wanted) {
    QFont font = BaseFont(wanted);
    font.setPointSizeF(wanted.points);
    // Left to its default, Qt turns hinting off when the screen is scaled, and the glyphs drawn
    // into the image then change with the screen. Light vertical hinting is what the desktop's
    // font settings give at 1x, so the image stays the same at every scale.
    font.setHintingPreference(QFont::PreferVerticalHinting);
    return font;
}

}  // namespace platform
