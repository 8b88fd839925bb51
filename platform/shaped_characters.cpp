#include "platform/shaped_characters.h"

#include <QFont>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>
#include <algorithm>

#include "platform/font_conversion.h"

namespace platform {

namespace {
unsigned long long lastSerial = 0;  // only ever touched on the user-interface thread

// Unicode's stream-safe text format puts at most 30 combining marks on one base. A character
// with more is made only to stall the program that draws it: Qt shapes a character in one call,
// in time that grows faster than its length (seconds for one base with millions of marks).
constexpr int kMostMarksDrawn = 30;

// The part of a character that is drawn: its first code point and at most kMostMarksDrawn of
// those that follow it.
std::string_view DrawnPart(std::string_view character) {
    std::size_t at = 0;
    for (int codePoints = 0; at < character.size(); ++codePoints) {
        if (codePoints == kMostMarksDrawn + 1) return character.substr(0, at);
        ++at;
        while (at < character.size() && (static_cast<unsigned char>(character[at]) & 0xC0) == 0x80)
            ++at;
    }
    return character;
}

// A font without a tab glyph advances by its space instead.
int TabAdvance(const QFontMetrics& metrics) {
    const QChar tab(u'\t');
    return metrics.horizontalAdvance(metrics.inFont(tab) ? tab : QChar(u' '));
}
}  // namespace

// Qt measures a text with tabs in it by tab stops, 80 pixels apart at every size.
int TextAdvance(const QFontMetrics& metrics, const QString& text) {
    // Sums the stretches between tabs: "a\tb" gives the advance of "a", one TabAdvance() and the
    // advance of "b".
    int width = 0;
    qsizetype start = 0;
    for (;;) {
        const qsizetype tab = text.indexOf(u'\t', start);
        const qsizetype end = tab < 0 ? text.size() : tab;
        if (end > start) width += metrics.horizontalAdvance(text.mid(start, end - start));
        if (tab < 0) return width;
        width += TabAdvance(metrics);
        start = tab + 1;
    }
}

struct ShapedCharacters::Font {
    QFont font;
    QFontMetrics metrics;
    // Used again for every character shaped later, so it must stay valid while new ones may be
    // looked up.
    QPaintDevice* device;
    std::vector<QRawFont> fonts;
};

ShapedCharacters::ShapedCharacters(const QFont& font, const QFontMetrics& metrics,
                                   QPaintDevice* device)
    : serial_(++lastSerial), font_(new Font{font, metrics, device, {}}), ascent_(metrics.ascent()) {
    // Real ids start at 0, so idOf() takes a negative entry as not yet shaped.
    ascii_.fill(-1);
}

ShapedCharacters::~ShapedCharacters() = default;

const std::vector<QRawFont>& ShapedCharacters::fonts() const { return font_->fonts; }

ShapedCharacters::Id ShapedCharacters::idOfOther(std::string_view whole) {
    const std::string_view character = DrawnPart(whole);
    if (const auto found = others_.find(character); found != others_.end()) return found->second;
    const Id id = shape(character);
    others_.emplace(std::string(character), id);
    return id;
}

// Shapes the character on its own, as printing it alone does, and keeps what is drawn relative
// to the baseline: a layout puts its first line's baseline at that line's ascent.
ShapedCharacters::Id ShapedCharacters::shape(std::string_view character) {
    const QString text =
        QString::fromUtf8(character.data(), static_cast<qsizetype>(character.size()));
    // The stretch starts at the current end of glyphs_: with 5 stored and 2 added, firstGlyph is 5
    // and glyphCount 2.
    Shape shape{TextAdvance(font_->metrics, text), glyphs_.size(), 0};
    QTextLayout layout(text, font_->font, font_->device);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    if (line.isValid()) {
        for (const QGlyphRun& run : layout.glyphRuns()) {
            const QRawFont raw = run.rawFont();
            const int font = fontIndex(raw);
            const QList<quint32> indexes = run.glyphIndexes();
            const QList<QPointF> positions = run.positions();
            for (qsizetype g = 0; g < indexes.size() && g < positions.size(); ++g) {
                // Dropping blank glyphs leaves the width alone, as that comes from the metrics.
                if (raw.boundingRect(indexes[g]).isEmpty()) continue;
                glyphs_.push_back(
                    {font, indexes[g], positions[g].x(), positions[g].y() - line.ascent()});
            }
        }
    }
    shape.glyphCount = glyphs_.size() - shape.firstGlyph;
    shapes_.push_back(shape);
    return static_cast<Id>(shapes_.size() - 1);
}

// Returns the index of an equal font, or appends it; the order must not change, since stored
// glyphs hold these indexes.
int ShapedCharacters::fontIndex(const QRawFont& font) {
    std::vector<QRawFont>& fonts = font_->fonts;
    const auto found = std::find(fonts.begin(), fonts.end(), font);
    if (found != fonts.end()) return static_cast<int>(found - fonts.begin());
    fonts.push_back(font);
    return static_cast<int>(fonts.size() - 1);
}

}  // namespace platform
