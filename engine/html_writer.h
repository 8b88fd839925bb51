#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// One character of the shaded text as the walk hands it to a writer: never a line end (that is
// a break of its own), never empty, and without what HTML forbids in text.
struct HtmlCharacter {
    std::string_view text;    // as typed: the writer escapes it by its own rule
    std::string_view colour;  // its sample, six hex digits RRGGBB
    bool newColour;           // the colour differs from the position's before, or none came before
    bool afterSpace;          // the position before was a space
    bool bold;
    bool italic;

    bool isSpace() const { return text.size() == 1 && text[0] == ' '; }
    bool isTab() const { return text.size() == 1 && text[0] == '\t'; }
};

// A writer of one form of the shaded HTML. The walk hands it the text's events in order: each
// character and each line break, and then the end.
class HtmlWriter {
public:
    virtual ~HtmlWriter() = default;
    virtual void Character(const HtmlCharacter& character) = 0;
    virtual void LineBreak() = 0;
    // Closes what is open and hands the HTML over.
    virtual std::string End() = 0;
    // Makes room at once for the HTML of a text of `textBytes` bytes, as most texts write, so
    // that a long one is not copied each time its HTML outgrows its room.
    virtual void Reserve(std::size_t textBytes) { (void)textBytes; }

    // The characters of the HTML written so far, as a person counts them: each character handed
    // on is one, wherever it is written as itself; each code point of what the writer adds
    // (tags, entities, the face) is one.
    std::size_t characters() const { return characters_; }

    // Characters that every form writes as themselves, in the colour of the position before:
    // appended where the character before went, without a call through the writer, as nearly
    // every character of a long text is one. False, and nothing written, before anything has
    // gone anywhere.
    bool TakePlainText(std::string_view text, std::size_t count) {
        if (plain_ == nullptr) return false;
        *plain_ += text;
        characters_ += count;
        return true;
    }

protected:
    std::size_t characters_ = 0;
    // Where text in the style of the last event goes. Every event leaves no tag waiting to be
    // reopened, so a byte in the same colour goes to the same place.
    std::string* plain_ = nullptr;
};

}  // namespace engine
