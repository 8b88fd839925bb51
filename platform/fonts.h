#pragma once

#include <QFont>
#include <QStringList>
#include <string>
#include <vector>

namespace platform {

// A font as the window describes it: face, size in points, weight and slant.
struct FontSpec {
    std::string face;
    double points = 8.25;
    bool bold = false;
    bool italic = false;
    friend bool operator==(const FontSpec&, const FontSpec&) = default;
};

inline constexpr double kDotsPerInch = 96.0;

// For controls: the size in whole pixels at 96 dpi, so the layout is the same on every screen.
QFont ToWidgetFont(const FontSpec& wanted);
// For drawing into a 96-dpi image: the exact point size.
QFont ToDrawingFont(const FontSpec& wanted);
// The face a named face is shown in; the classic dialog face maps to a narrow metric-compatible
// sans-serif.
QString ResolveFace(const std::string& face);

// The families of Qt's font list by their plain names, each once, in the order of the list.
std::vector<std::string> PlainFamilies(const QStringList& families);

}  // namespace platform
