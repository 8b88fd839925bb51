#include <QFontDatabase>
#include <QStringList>
#include <cmath>
#include <unordered_set>

#include "platform/font_conversion.h"

namespace platform {

namespace {

// Faces with the letter widths of Arial, for which the window's captions were laid out.
const char* const kArialWidthFaces[] = {"Liberation Sans", "Arimo",     "Arial",
                                        "Nimbus Sans",     "Helvetica", "FreeSans"};

// The window's widest caption, and its width in bold at the controls' 11 pixels in a face of
// Arial's widths; its button is 209 pixels wide. DejaVu Sans, the face a build from source may
// have alone, takes 221.
constexpr const char* kWidestCaption = "HTML Text Image Code to Clipboard";
constexpr int kWidestCaptionWidth = 188;

int WidestCaptionWidth(const QString& family) {
    QFont font(family);
    font.setPixelSize(11);
    font.setBold(true);
    return QFontMetrics(font).horizontalAdvance(QString::fromLatin1(kWidestCaption));
}

bool CanShowCaptions(const QString& family) {
    return !QFontDatabase::isPrivateFamily(family) && !QFontDatabase::isFixedPitch(family) &&
           QFontDatabase::writingSystems(family).contains(QFontDatabase::Latin);
}

}  // namespace

QString ChooseDialogFace(const QStringList& families) {
    QStringList installed;
    for (const std::string& family : PlainFamilies(families))
        installed << QString::fromStdString(family);
    for (const char* face : kArialWidthFaces)
        if (installed.contains(QLatin1String(face))) return QLatin1String(face);
    // Otherwise the face nearest to those widths in which the widest caption fits, or failing
    // that the narrowest.
    QString fitting, narrowest;
    int fittingWidth = 0, narrowestWidth = 0;
    for (const QString& family : installed) {
        if (!CanShowCaptions(family)) continue;
        const int width = WidestCaptionWidth(family);
        if (width <= kWidestCaptionWidth && width > fittingWidth) {
            fitting = family;
            fittingWidth = width;
        }
        if (narrowest.isEmpty() || width < narrowestWidth) {
            narrowest = family;
            narrowestWidth = width;
        }
    }
    return fitting.isEmpty() ? narrowest : fitting;
}

namespace {

// Fonts are not installed while the program runs: the face is chosen once.
const QString& DialogFace() {
    static const QString face = ChooseDialogFace(QFontDatabase::families());
    return face;
}

}  // namespace

QString ResolveFace(const std::string& face) {
    if (face == "MS Sans Serif") return DialogFace();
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
    if (!face.isEmpty()) font.setFamilies(QStringList() << face << DialogFace());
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
