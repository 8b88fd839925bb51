#include "platform/shaped_characters.h"

#include <QGlyphRun>
#include <QTextLayout>
#include <algorithm>

namespace platform {

namespace {
unsigned long long lastSerial = 0;  // only ever touched on the user-interface thread

int TabAdvance(const QFontMetrics& metrics) {
    const QChar tab(u'\t');
    return metrics.horizontalAdvance(metrics.inFont(tab) ? tab : QChar(u' '));
}
}  // namespace

// Qt measures a text with tabs in it by tab stops, 80 pixels apart at every size.
int TextAdvance(const QFontMetrics& metrics, const QString& text) {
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

ShapedCharacters::ShapedCharacters(const QFont& font, const QFontMetrics& metrics,
                                   QPaintDevice* device)
    : serial_(++lastSerial),
      font_(font),
      metrics_(metrics),
      device_(device),
      ascent_(metrics.ascent()) {
    ascii_.fill(-1);
}

ShapedCharacters::Id ShapedCharacters::idOfOther(std::string_view character) {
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
    Shape shape{TextAdvance(metrics_, text), glyphs_.size(), 0};
    QTextLayout layout(text, font_, device_);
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
                if (raw.boundingRect(indexes[g]).isEmpty()) continue;
                glyphs_.push_back({font, indexes[g], positions[g] - QPointF(0, line.ascent())});
            }
        }
    }
    shape.glyphCount = glyphs_.size() - shape.firstGlyph;
    shapes_.push_back(shape);
    return static_cast<Id>(shapes_.size() - 1);
}

int ShapedCharacters::fontIndex(const QRawFont& font) {
    const auto found = std::find(fonts_.begin(), fonts_.end(), font);
    if (found != fonts_.end()) return static_cast<int>(found - fonts_.begin());
    fonts_.push_back(font);
    return static_cast<int>(fonts_.size() - 1);
}

}  // namespace platform
