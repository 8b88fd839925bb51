#pragma once

#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/html_text.h"
#include "engine/html_writer.h"

namespace engine {

// The forms of a shaded text's HTML, each written by its own writer:
// - Font: the legacy <font> form (FontHtmlWriter), what the program has always written.
// - Web: the same text as HTML5 spans (WebHtmlWriter), shown by a browser as it shows the font
//   form.
// - Gradient: the text whole in one element filled with a gradient (GradientHtmlWriter).
enum class HtmlForm { Font, Web, Gradient };

// Characters that lie back to back in one text, as those of a text box do: character k is
// text[starts[k], starts[k + 1]); without starts, every byte of the text is a character.
struct CharacterRun {
    std::string_view text;
    std::span<const std::size_t> starts;  // one more than there are characters, or none

    std::size_t size() const { return starts.empty() ? text.size() : starts.size() - 1; }
    std::string_view operator[](std::size_t k) const {
        if (starts.empty()) return text.substr(k, 1);
        return text.substr(starts[k], starts[k + 1] - starts[k]);
    }
};

// Builds the HTML of a shaded text in one walk over its characters, handing each event to the
// writer of the form asked for: a character with its colour, a line break, the end. The output
// is a single line: a carriage return, and a line feed that does not follow one, are line
// breaks; the line feed of a CR LF pair is dropped. Characters that HTML forbids in text (NUL,
// the controls other than tab, line feed, form feed and carriage return, and the
// noncharacters) are left out.
//
// A character is the UTF-8 text of one user-perceived character; the caller splits the text
// and hands a carriage return and a line feed over as two characters. Only a line feed and a
// carriage return are breaks; the writers give a tab, a space, a double quote, "<", ">" and "&"
// their forms, and write any other character, multi-byte ones and a space carrying a combining
// mark included, as itself.
//
// Use: Begin, then AddCharacter for each character in order, then Finish. Begin starts afresh,
// so one builder can make any number of runs. A run costs time in proportion to its length.
class ShadedHtmlBuilder {
public:
    ShadedHtmlBuilder();
    ~ShadedHtmlBuilder();

    // Starts a run in `form` with the face and size of the text; `size` is written by
    // HtmlSizeText.
    void Begin(std::string_view face, double size, HtmlForm form = HtmlForm::Font);
    // After Begin: makes room for the HTML of a text of `textBytes` bytes; nothing written
    // changes.
    void Reserve(std::size_t textBytes) { writer_->Reserve(textBytes); }

    // Hands on what `character` is in the colour `colour` (six hex digits RRGGBB) with the
    // toggles `bold` and `italic` as they are now.
    void AddCharacter(std::string_view character, std::string_view colour, bool bold, bool italic) {
        // Nearly every character is one plain byte in the colour of the one before, which needs
        // no look at what HTML forbids; that case stays inline, as it is taken a million times
        // in a long text.
        if (character.size() == 1 && IsPlainByte(character[0]) && hasPrevious_ &&
            SameColour(colour, previousColour_) && writer_->TakePlainText(character, 1)) {
            previousIsSpace_ = false;
            previousIsCarriageReturn_ = false;
        } else {
            AddAnyCharacter(character, colour, bold, italic);
        }
    }

    // The same for each character of `run`, all in one colour and with the same toggles, as
    // many characters share a colour in a long text: what every form writes as itself is
    // handed on in one piece.
    void AddCharacters(const CharacterRun& run, std::string_view colour, bool bold, bool italic);

    // Closes what is still open and hands the HTML over; Begin must come before the next
    // AddCharacter. Nothing after the text takes its colour, face, size or style.
    std::string Finish();

    // The characters of the HTML that Finish gave last, as a person counts them (HtmlWriter).
    std::size_t characters() const { return characters_; }

private:
    // A byte that is a character of its own, written as itself: no line end, tab, space, entity
    // or control. A lone byte above 0x7F starts no sequence and is kept as it is.
    static bool IsPlainByte(char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte > ' ' && byte != 0x7F && c != '"' && c != '&' && c != '<' && c != '>';
    }
    // A colour is six hex digits: compared as two words read at once, where a compare of any
    // length, even a memcmp of a fixed six, is a library call on every character.
    static bool SameColour(std::string_view a, std::string_view b) {
        constexpr std::size_t kHexDigits = 6;
        if (a.size() != kHexDigits || b.size() != kHexDigits) return a == b;
        std::uint32_t headA, headB;
        std::uint16_t tailA, tailB;
        std::memcpy(&headA, a.data(), 4);
        std::memcpy(&headB, b.data(), 4);
        std::memcpy(&tailA, a.data() + 4, 2);
        std::memcpy(&tailB, b.data() + 4, 2);
        return headA == headB && tailA == tailB;
    }
    // Where the characters of `run` from `from` on stop being written as themselves in every
    // form: no line end, tab, entity, control or what HTML forbids, and no space after a space.
    std::size_t PlainEnd(const CharacterRun& run, std::size_t from) const;
    void AddAnyCharacter(std::string_view character, std::string_view colour, bool bold,
                         bool italic);

    std::unique_ptr<HtmlWriter> writer_;
    std::size_t characters_ = 0;
    bool hasPrevious_ = false;    // some position came before, so previousColour_ holds its colour
    std::string previousColour_;  // the colour of the position before, whatever it wrote
    bool previousIsSpace_ = false;
    bool previousIsCarriageReturn_ = false;
};

}  // namespace engine
