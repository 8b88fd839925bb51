#pragma once

#include <QPointF>
#include <QRawFont>
#include <QRgb>
#include <vector>

#include "engine/colour.h"
#include "platform/shaped_characters.h"

class QPainter;

namespace platform {

// Characters placed for drawing, each with its own colour, gathered into runs of glyphs of one
// colour and one font, so that a whole text is drawn with one glyph run per colour rather than
// one text call per character. Drawing the batch gives the same pixels as printing each
// character at its place in its colour, one after the other.
class CharacterBatch {
public:
    void reserve(std::size_t glyphs);
    // Places a character with its top-left corner at (x, top).
    void add(const ShapedCharacters& characters, ShapedCharacters::Id id, int x, int top,
             engine::ColourValue colour);

    std::size_t runCount() const { return runs_.size(); }
    // The first run after `first` at which at least `glyphs` glyphs have been passed, or the end.
    std::size_t runAfterGlyphs(std::size_t first, std::size_t glyphs) const;
    // Draws runs [first, last) in the order they were added.
    void draw(QPainter& painter, std::size_t first, std::size_t last) const;

private:
    // A run never grows beyond this, so a text in one colour can still be drawn in parts.
    static constexpr std::size_t kMostGlyphsPerRun = 1024;

    struct Run {
        QRgb colour;
        int font;  // into fonts_
        std::size_t first;
        std::size_t count;
    };
    int fontOf(const ShapedCharacters& characters, int font);

    std::vector<quint32> indexes_;
    std::vector<QPointF> positions_;
    std::vector<Run> runs_;
    std::vector<QRawFont> fonts_;
    // The fonts of the characters added last, as indexes into fonts_.
    unsigned long long source_ = 0;
    std::vector<int> sourceFonts_;
    int lastSourceFont_ = -1;
    int lastFont_ = -1;
};

}  // namespace platform
