#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QString>
#include <QStringList>
#include <string>
#include <vector>

#include "platform/fonts.h"

// Where the window's font descriptions become Qt fonts: for the adapter and its tests only.
namespace platform {

// For controls: the size in whole pixels at 96 dpi, so the layout is the same on every screen.
QFont ToWidgetFont(const FontSpec& wanted);
// For drawing into a 96-dpi image: the exact point size.
QFont ToDrawingFont(const FontSpec& wanted);
// The face a named face is shown in; the classic dialog face maps to a narrow metric-compatible
// sans-serif (ChooseDialogFace of the installed families).
QString ResolveFace(const std::string& face);
// Of the installed families, the one the classic dialog face is shown in: a face with Arial's
// letter widths, for which the captions were laid out; else the one nearest to them in which the
// widest caption fits its button; else the narrowest.
QString ChooseDialogFace(const QStringList& installed);

// The families of Qt's font list by their plain names, each once, in the order of the list.
std::vector<std::string> PlainFamilies(const QStringList& families);

// The width by which printing a text moves the print position. A tab is a character like any
// other: as wide as the font's own advance for it, or a space where the font has none, and never
// widened to a tab stop.
int TextAdvance(const QFontMetrics& metrics, const QString& text);

}  // namespace platform
