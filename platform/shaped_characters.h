#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class QFont;
class QFontMetrics;
class QPaintDevice;
class QRawFont;

namespace platform {

// The characters of one drawing font, each measured and shaped once: the width that printing the
// character alone moves the print position by, and the glyphs that printing it draws, placed
// relative to the print position's baseline. Looking a character up again costs a table read.
// A character is drawn with its base and at most 30 combining marks on it (any after those are
// left out), as Unicode's stream-safe text format bounds them.
class ShapedCharacters {
public:
    using Id = int;

    struct Glyph {
        int font;  // index into fonts(): the font itself or one that stands in for a character
        std::uint32_t index;
        double offsetX;  // from the character's origin on its baseline
        double offsetY;
    };

    // `device` gives the resolution the font is laid out at; it is not kept.
    ShapedCharacters(const QFont& font, const QFontMetrics& metrics, QPaintDevice* device);
    ~ShapedCharacters();
    ShapedCharacters(const ShapedCharacters&) = delete;
    ShapedCharacters& operator=(const ShapedCharacters&) = delete;

    Id idOf(std::string_view character) {
        if (character.size() == 1 && static_cast<unsigned char>(character[0]) < 0x80) {
            Id& id = ascii_[static_cast<unsigned char>(character[0])];
            if (id < 0) id = shape(character);
            return id;
        }
        return idOfOther(character);
    }
    int width(Id id) const { return shapes_[static_cast<std::size_t>(id)].width; }
    // Only the glyphs that leave a mark: a space has none.
    std::span<const Glyph> glyphs(Id id) const {
        const Shape& shape = shapes_[static_cast<std::size_t>(id)];
        return {glyphs_.data() + shape.firstGlyph, shape.glyphCount};
    }
    const std::vector<QRawFont>& fonts() const;
    // Tells one set of shaped characters from every other made in this run of the program.
    unsigned long long serial() const { return serial_; }
    int ascent() const { return ascent_; }

private:
    struct Shape {
        int width;
        std::size_t firstGlyph;
        std::size_t glyphCount;
    };
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const {
            return std::hash<std::string_view>{}(text);
        }
    };

    Id idOfOther(std::string_view whole);
    Id shape(std::string_view character);
    int fontIndex(const QRawFont& font);

    struct Font;  // the font the characters are shaped in, and the fonts their glyphs come from

    unsigned long long serial_;
    std::unique_ptr<Font> font_;
    int ascent_;
    std::vector<Shape> shapes_;
    std::vector<Glyph> glyphs_;
    std::array<Id, 128> ascii_;
    std::unordered_map<std::string, Id, TextHash, std::equal_to<>> others_;
};

}  // namespace platform
