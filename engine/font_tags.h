#pragma once

#include <string>
#include <string_view>

#include "engine/html_open_elements.h"
#include "engine/html_writer.h"

namespace engine {

// The tags of the font form, and what a browser holds open as it reads them. The font form
// writes them; the web form shows what they show, and asks for that.
class FontTags {
public:
    // Starts afresh with the opening face tag open.
    void Begin(std::string_view openingTag);

    // The tags that come before a character, appended to `written` when it is given. A colour
    // change is written where the colour is new, except for a space or a tab, which show none.
    // `bold` and `italic` shape it: "<i>" and "<b>" after the colour tag, and "</i>", "</b>",
    // "</font>" before every one but the first. Without either, the earlier colour tag stays
    // open: the new one overrides it.
    void Before(const HtmlCharacter& character, std::string* written) {
        if (character.newColour && !character.isSpace() && !character.isTab())
            ColourChange(character, written);
        Text();
    }
    // Before a line break, which takes no tag.
    void Text() {
        if (open_.Text()) shownKnown_ = false;
    }

    // The style a browser gives what is written now, and whether it may differ from what the
    // last call to Shown gave.
    const HtmlOpenElements::Style& Shown();
    bool ShownMayHaveChanged() const { return !shownKnown_; }

    // The end tags that close, innermost first, exactly what a browser still holds open.
    std::string CloseAll();

private:
    void ColourChange(const HtmlCharacter& character, std::string* written);
    void Open(HtmlOpenElements::Tag tag, std::string_view tagText, std::string* written,
              std::string_view colour = {});
    void Close(HtmlOpenElements::Tag tag, std::string_view tagText, std::string* written);

    HtmlOpenElements open_;
    bool first_ = true;  // no colour tag written yet in this run
    HtmlOpenElements::Style shown_;
    bool shownKnown_ = false;
};

}  // namespace engine
