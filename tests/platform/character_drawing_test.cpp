/*
 * Compares the fast path for drawing text with the plain one. The first test splits a string into
 * views of its characters and checks that they lie inside that string and agree with
 * SplitCharacters. The second sends the same characters, positions and colours to two equal
 * pictures, printing them one by one in the first and collecting them in a CharacterBatch for the
 * second. The two images must then be identical, so shaping, widths and the splitting of a batch
 * are all covered by one comparison.
 */
#include <gtest/gtest.h>

#include <QPainter>
#include <string>
#include <vector>

#include "platform/characters.h"
#include "platform/form.h"
#include "platform/picture_box.h"
#include "printed_text.h"

namespace platform_test {
namespace {

// A character is what a reader sees as one, so "e" with a combining accent is a single entry of
// three bytes, but a carriage return and a line feed stay separate.
TEST(TextCharacters, MatchesTheCharactersAndPointsIntoTheText) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"ASCII with a line end", "a\r\nb", {"a", "\r", "\n", "b"}},
        {"a letter before a combining accent", "ae\xCC\x81", {"a", "e\xCC\x81"}},
        {"a character outside the basic plane", "\xF0\x9D\x84\x9Ex", {"\xF0\x9D\x84\x9E", "x"}},
        {"a carriage return and line feed after accents", "\xC3\xA9\r\n", {"\xC3\xA9", "\r", "\n"}},
        {"a bad byte becomes a replacement character", "a\xFFz", {"a", "\xEF\xBF\xBD", "z"}},
    };
    for (const Case& c : cases) {
        // A changeable copy is needed. For "a\xFFz" the three-byte replacement character has to
        // lie within the text itself, which is possible only if the bad byte was replaced there.
        // The bounds below are therefore taken from the text as it stands after construction.
        std::string text = c.text;
        const platform::TextCharacters characters(text);
        std::vector<std::string> split;
        for (std::size_t i = 0; i < characters.size(); ++i) {
            const std::string_view view = characters[i];
            split.emplace_back(view);
            EXPECT_GE(view.data(), text.data()) << c.name;
            EXPECT_LE(view.data() + view.size(), text.data() + text.size()) << c.name;
        }
        EXPECT_EQ(split, c.expected) << c.name;
        EXPECT_EQ(platform::SplitCharacters(c.text), c.expected) << c.name;
    }
}

// Drawing a batch must give the very pixels that printing each character does.
TEST(CharacterBatch, DrawsWhatPrintingEachCharacterDraws) {
    struct Case {
        const char* name;
        platform::FontSpec font;
    };
    const Case cases[] = {
        {"large bold italic serif", {"Liberation Serif", 28, true, true}},
        {"small sans", {"DejaVu Sans", 4, false, false}},
        {"monospace", {"Liberation Mono", 12, false, false}},
    };
    // The mix covers letters that overhang or kern, a combining accent, other scripts that may
    // need a fallback font, and a tab.
    const std::vector<std::string> characters = {
        "W",
        "a",
        "v",
        "e",
        " ",
        "f",
        "i",
        "A",
        "V",
        "\xC3\xA9",
        "e\xCC\x81",
        "\xE4\xB8\xAD",
        "\xE2\x9C\x93",
        "\t",
        ";",
        "g",
        "y",
        "Q",
        "\xD7\x90",
        "j",
    };
    platform::Form form(400, 400);
    for (const Case& c : cases) {
        platform::PictureBox printed(form, false);
        platform::PictureBox batched(form, false);
        // Both pictures need the same size, background and font, or the final comparison would
        // fail for reasons unrelated to the batch.
        for (platform::PictureBox* picture : {&printed, &batched}) {
            picture->setGeometry(0, 0, 193, 300);
            picture->setBackColor(engine::ColourValue(0x102030));
            picture->setDrawingFont(c.font);
        }
        platform::ShapedCharacters& shapes = batched.shapedCharacters();
        platform::CharacterBatch batch;
        int x = 0, y = 0;
        for (int round = 0; round < 3; ++round) {
            for (std::size_t i = 0; i < characters.size(); ++i) {
                // Each character and round gets its own colour, so a swapped run shows up. With 20
                // characters and 3 rounds, red ends at 230 and blue at 135, within 0 to 255.
                const engine::ColourValue colour =
                    engine::MakeColour(static_cast<int>(40 + 10 * i), 200, 255 - 60 * round);
                const int width = TextWidth(printed, characters[i]);
                // Wraps before a character that would cross the right edge at 193.
                if (x + width > 193) {
                    x = 0;
                    y += printed.textHeight();
                }
                printed.setCurrentX(x);
                printed.setCurrentY(y);
                printed.setForeColor(colour);
                Print(printed, characters[i]);
                const platform::ShapedCharacters::Id id = shapes.idOf(characters[i]);
                EXPECT_EQ(shapes.width(id), width) << c.name << " " << characters[i];
                batch.add(shapes, id, x, y, colour);
                x += width;
            }
        }
        // Drawing in two parts checks that a batch can be cut at a run boundary. The ranges are
        // half open: 5 runs would be drawn as 0 to 2 and then 2 to 5, with none missed or
        // repeated.
        batched.drawBatch(batch, 0, batch.runCount() / 2);
        batched.drawBatch(batch, batch.runCount() / 2, batch.runCount());
        EXPECT_TRUE(batched.image().toQImage() == printed.image().toQImage()) << c.name;
    }
}

}  // namespace
}  // namespace platform_test
