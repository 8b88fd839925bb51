/*
 * Collects positioned glyphs from shaped texts and draws them in runs of one font and one colour.
 * add appends to two parallel arrays, indexes and positions, while a run holds only its start and
 * count in them, so the arrays must grow together. draw paints a range of runs, and runAfterGlyphs
 * tells where such a range can end, which lets a caller paint in parts.
 */
#include "platform/character_batch.h"

#include <QColor>
#include <QGlyphRun>
#include <QPainter>
#include <QPointF>
#include <QRawFont>
#include <QRgb>
#include <algorithm>
#include <vector>

#include "platform/colour_conversion.h"

namespace platform {

struct CharacterBatch::Glyphs {
    // A run never grows beyond this, so a text in one colour can still be drawn in parts.
    static constexpr std::size_t kMostGlyphsPerRun = 1024;

    struct Run {
        QRgb colour;
        int font;  // into fonts
        std::size_t first;
        std::size_t count;
    };
    int fontOf(const ShapedCharacters& characters, int font);

    std::vector<quint32> indexes;
    std::vector<QPointF> positions;
    std::vector<Run> runs;
    std::vector<QRawFont> fonts;
    // The fonts of the characters added last, as indexes into fonts.
    unsigned long long source = 0;
    // Indexed by the source's own font number; -1 marks a font not looked up yet.
    std::vector<int> sourceFonts;
    int lastSourceFont = -1;
    int lastFont = -1;
};

CharacterBatch::CharacterBatch() : d_(std::make_unique<Glyphs>()) {}

// Defaulted after Glyphs is defined, since destroying what d_ owns needs the complete type.
CharacterBatch::~CharacterBatch() = default;
CharacterBatch::CharacterBatch(CharacterBatch&&) noexcept = default;
CharacterBatch& CharacterBatch::operator=(CharacterBatch&&) noexcept = default;

void CharacterBatch::reserve(std::size_t glyphs) {
    d_->indexes.reserve(glyphs);
    d_->positions.reserve(glyphs);
}

// Turns a font number of these characters into an index into fonts. Answers are remembered for one
// serial at a time; after a change the search by equality finds fonts stored earlier, so different
// texts in the same font can share a run.
int CharacterBatch::Glyphs::fontOf(const ShapedCharacters& characters, int font) {
    if (source != characters.serial()) {
        source = characters.serial();
        sourceFonts.clear();
    }
    if (static_cast<std::size_t>(font) >= sourceFonts.size())
        sourceFonts.resize(characters.fonts().size(), -1);
    int& mine = sourceFonts[static_cast<std::size_t>(font)];
    if (mine < 0) {
        const QRawFont& raw = characters.fonts()[static_cast<std::size_t>(font)];
        const auto found = std::find(fonts.begin(), fonts.end(), raw);
        mine = static_cast<int>(found - fonts.begin());
        if (found == fonts.end()) fonts.push_back(raw);
    }
    return mine;
}

void CharacterBatch::add(const ShapedCharacters& characters, ShapedCharacters::Id id, int x,
                         int top, engine::ColourValue colour) {
    Glyphs& d = *d_;
    const QRgb rgb = ToQRgb(colour);
    // Glyph offsets count from the baseline, which lies the ascent below top.
    const QPointF origin(x, top + characters.ascent());
    for (const ShapedCharacters::Glyph& glyph : characters.glyphs(id)) {
        // Nearly every glyph of a text comes from the same font as the one before it.
        if (d.source != characters.serial() || glyph.font != d.lastSourceFont) {
            d.lastFont = d.fontOf(characters, glyph.font);
            d.lastSourceFont = glyph.font;
        }
        const int font = d.lastFont;
        // A full run is closed even when nothing changes: 1500 glyphs alike make runs of 1024 and
        // 476.
        if (d.runs.empty() || d.runs.back().colour != rgb || d.runs.back().font != font ||
            d.runs.back().count == Glyphs::kMostGlyphsPerRun)
            d.runs.push_back({rgb, font, d.indexes.size(), 0});
        d.indexes.push_back(glyph.index);
        d.positions.push_back(origin + QPointF(glyph.offsetX, glyph.offsetY));
        ++d.runs.back().count;
    }
}

std::size_t CharacterBatch::runCount() const { return d_->runs.size(); }

// Counts whole runs, so it can pass more glyphs than asked: with runs of 1024 and 476, asking for
// 1100 from run 0 returns 2. With glyphs above 0 it moves on by at least one run until none are
// left.
std::size_t CharacterBatch::runAfterGlyphs(std::size_t first, std::size_t glyphs) const {
    std::size_t passed = 0;
    std::size_t run = first;
    while (run < d_->runs.size() && passed < glyphs) passed += d_->runs[run++].count;
    return run;
}

void CharacterBatch::draw(QPainter& painter, std::size_t first, std::size_t last) const {
    QGlyphRun glyphs;
    for (std::size_t r = first; r < last && r < d_->runs.size(); ++r) {
        const Glyphs::Run& run = d_->runs[r];
        glyphs.setRawFont(d_->fonts[static_cast<std::size_t>(run.font)]);
        // The glyph run reads the batch's own arrays, which outlive this call.
        glyphs.setRawData(d_->indexes.data() + run.first, d_->positions.data() + run.first,
                          static_cast<int>(run.count));
        painter.setPen(QColor::fromRgb(run.colour));
        painter.drawGlyphRun(QPointF(0, 0), glyphs);
    }
}

}  // namespace platform
