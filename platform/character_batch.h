#pragma once

#include <cstddef>
#include <memory>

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
    CharacterBatch();
    ~CharacterBatch();
    CharacterBatch(CharacterBatch&&) noexcept;
    CharacterBatch& operator=(CharacterBatch&&) noexcept;

    void reserve(std::size_t glyphs);
    // Places a character with its top-left corner at (x, top).
    void add(const ShapedCharacters& characters, ShapedCharacters::Id id, int x, int top,
             engine::ColourValue colour);

    std::size_t runCount() const;
    // The first run after `first` at which at least `glyphs` glyphs have been passed, or the end.
    std::size_t runAfterGlyphs(std::size_t first, std::size_t glyphs) const;
    // Draws runs [first, last) in the order they were added.
    void draw(QPainter& painter, std::size_t first, std::size_t last) const;

private:
    struct Glyphs;
    std::unique_ptr<Glyphs> d_;
};

}  // namespace platform
