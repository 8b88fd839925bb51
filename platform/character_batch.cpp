#include "platform/character_batch.h"

#include <QColor>
#include <QGlyphRun>
#include <QPainter>
#include <algorithm>

#include "platform/colour_conversion.h"

namespace platform {

void CharacterBatch::reserve(std::size_t glyphs) {
    indexes_.reserve(glyphs);
    positions_.reserve(glyphs);
}

int CharacterBatch::fontOf(const ShapedCharacters& characters, int font) {
    if (source_ != characters.serial()) {
        source_ = characters.serial();
        sourceFonts_.clear();
    }
    if (static_cast<std::size_t>(font) >= sourceFonts_.size())
        sourceFonts_.resize(characters.fonts().size(), -1);
    int& mine = sourceFonts_[static_cast<std::size_t>(font)];
    if (mine < 0) {
        const QRawFont& raw = characters.fonts()[static_cast<std::size_t>(font)];
        const auto found = std::find(fonts_.begin(), fonts_.end(), raw);
        mine = static_cast<int>(found - fonts_.begin());
        if (found == fonts_.end()) fonts_.push_back(raw);
    }
    return mine;
}

void CharacterBatch::add(const ShapedCharacters& characters, ShapedCharacters::Id id, int x,
                         int top, engine::ColourValue colour) {
    const QRgb rgb = ToQRgb(colour);
    const QPointF origin(x, top + characters.ascent());
    for (const ShapedCharacters::Glyph& glyph : characters.glyphs(id)) {
        // Nearly every glyph of a text comes from the same font as the one before it.
        if (source_ != characters.serial() || glyph.font != lastSourceFont_) {
            lastFont_ = fontOf(characters, glyph.font);
            lastSourceFont_ = glyph.font;
        }
        const int font = lastFont_;
        if (runs_.empty() || runs_.back().colour != rgb || runs_.back().font != font ||
            runs_.back().count == kMostGlyphsPerRun)
            runs_.push_back({rgb, font, indexes_.size(), 0});
        indexes_.push_back(glyph.index);
        positions_.push_back(origin + glyph.offset);
        ++runs_.back().count;
    }
}

std::size_t CharacterBatch::runAfterGlyphs(std::size_t first, std::size_t glyphs) const {
    std::size_t passed = 0;
    std::size_t run = first;
    while (run < runs_.size() && passed < glyphs) passed += runs_[run++].count;
    return run;
}

void CharacterBatch::draw(QPainter& painter, std::size_t first, std::size_t last) const {
    QGlyphRun glyphs;
    for (std::size_t r = first; r < last && r < runs_.size(); ++r) {
        const Run& run = runs_[r];
        glyphs.setRawFont(fonts_[static_cast<std::size_t>(run.font)]);
        // The glyph run reads the batch's own arrays, which outlive this call.
        glyphs.setRawData(indexes_.data() + run.first, positions_.data() + run.first,
                          static_cast<int>(run.count));
        painter.setPen(QColor::fromRgb(run.colour));
        painter.drawGlyphRun(QPointF(0, 0), glyphs);
    }
}

}  // namespace platform
