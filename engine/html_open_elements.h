#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

// What a browser's HTML parser holds open while it reads the shaded text's <font>, <b> and <i>
// tags. The shaded text closes them in an order of its own, and the toggles can change during
// a run, so a close may name a tag that is not the innermost, or none that is open. The parser
// then closes the inner tags too and opens their formatting again before the next text, or drops
// the close. This follows the parser's rules for these three formatting tags (the adoption of
// misnested end tags, the reopening of formatting before text, and the limit of three equal
// open tags) for text placed inside a block of the page, so that the end can close exactly what
// the text opened and the shown style of every character is known.
class HtmlOpenElements {
public:
    enum class Tag { Font, Bold, Italic };

    // The style the parser gives the text written now: the colour of the innermost colour font
    // (empty for none) and whether a <b> or an <i> encloses it.
    struct Style {
        std::string colour;
        bool bold = false;
        bool italic = false;
        friend bool operator==(const Style&, const Style&) = default;
    };

    void Clear();
    // `attributes` tells equal tags apart, as the parser compares them; `colour` is what a
    // colour font shows, empty for the face font and for <b> and <i>.
    void Open(Tag tag, std::string_view attributes, std::string_view colour = {});
    void Close(Tag tag);
    // Call before writing characters or a line break: the parser reopens formatting first. It
    // comes before every character, and only a close leaves anything to reopen, so the check
    // that nothing is waiting stays inline. True when it reopened something.
    bool Text() {
        if (list_.empty() || elements_[list_.back()].onStack) return false;
        ReopenFormatting();
        return true;
    }
    Style Shown() const;
    // The end tags that close everything still open, innermost first, and nothing else; the
    // model is empty afterwards. One end tag per element opened, at most.
    std::string CloseAll();

private:
    struct Element {
        Tag tag;
        std::string attributes;
        std::string colour;
        bool onStack = true;
        bool listed = true;
    };
    static std::size_t Index(Tag tag) { return static_cast<std::size_t>(tag); }
    static std::string Key(const Element& element);
    void Push(Element element);
    void Pop();
    void Unlist(std::size_t listPosition);
    void ApplyNoahsArk(const Element& element);
    void ReopenFormatting();
    // The position in the list of the last listed element with the tag, or npos.
    std::size_t LastListed(Tag tag) const;

    std::vector<Element> elements_;
    std::vector<std::size_t> stack_;  // open elements, innermost last
    std::vector<std::size_t> list_;   // active formatting elements, in the order opened
    std::array<std::size_t, 3> onStack_{};
    std::array<std::size_t, 3> listed_{};
    std::unordered_map<std::string, std::size_t>
        listedAlike_;  // listed elements by tag and attributes
};

}  // namespace engine
