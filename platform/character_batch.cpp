#include "platform/character_batch.h"

#include <QColor>
#include <QPainter>

#include "platform/colour_conversion.h"

namespace platform {

void CharacterBatch::add(const ShapedCharacters& characters, ShapedCharacters::Id id, int x,
                         int top, engine::ColourValue colour) {
    const QRgb rgb = ToQRgb(colour);
    const QPointF origin(x, top + characters.ascent());
    for (const ShapedCharacters::Glyph& glyph : characters.glyphs(id)) {
        const QRawFont& font = characters.fonts()[static_cast<std::size_t>(glyph.font)];
        const bool sameRun = !runs_.empty() && runs_.back().colour == rgb &&
                             runs_.back().indexes.size() < kMostGlyphsPerRun &&
                             runs_.back().font == font;
        if (!sameRun) runs_.push_back({rgb, font, {}, {}});
        runs_.back().indexes.push_back(glyph.index);
        runs_.back().positions.push_back(origin + glyph.offset);
    }
}

std::size_t CharacterBatch::runAfterGlyphs(std::size_t first, std::size_t glyphs) const {
    std::size_t passed = 0;
    std::size_t run = first;
    while (run < runs_.size() && passed < glyphs) passed += runs_[run++].indexes.size();
    return run;
}

QGlyphRun CharacterBatch::ToGlyphRun(const Run& run) {
    QGlyphRun glyphs;
    glyphs.setRawFont(run.font);
    glyphs.setGlyphIndexes(run.indexes);
    glyphs.setPositions(run.positions);
    return glyphs;
}

void CharacterBatch::draw(QPainter& painter, std::size_t first, std::size_t last) const {
    for (std::size_t r = first; r < last && r < runs_.size(); ++r) {
        painter.setPen(QColor::fromRgb(runs_[r].colour));
        painter.drawGlyphRun(QPointF(0, 0), ToGlyphRun(runs_[r]));
    }
}

std::vector<std::pair<QRgb, QGlyphRun>> CharacterBatch::glyphRuns() const {
    std::vector<std::pair<QRgb, QGlyphRun>> runs;
    runs.reserve(runs_.size());
    for (const Run& run : runs_) runs.emplace_back(run.colour, ToGlyphRun(run));
    return runs;
}

}  // namespace platform
