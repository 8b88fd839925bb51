/*
 * Keeps a model of the open elements in step with the tags: Open and Close update it whether or
 * not there is a string to append to, so tracking alone and writing share one path. Shown caches
 * the model's style until a change marks it stale.
 */
#include "engine/font_tags.h"

namespace engine {

void FontTags::Begin(std::string_view openingTag) {
    open_.Clear();
    open_.Open(HtmlOpenElements::Tag::Font, openingTag);
    first_ = true;
    shownKnown_ = false;
}

void FontTags::Open(HtmlOpenElements::Tag tag, std::string_view tagText, std::string* written,
                    std::string_view colour) {
    open_.Open(tag, tagText, colour);
    if (written) *written += tagText;
}

void FontTags::Close(HtmlOpenElements::Tag tag, std::string_view tagText, std::string* written) {
    open_.Close(tag);
    if (written) *written += tagText;
}

void FontTags::ColourChange(const HtmlCharacter& character, std::string* written) {
    using Tag = HtmlOpenElements::Tag;
    const bool italic = character.italic;
    const bool bold = character.bold;
    // The first colour tag has none before it to close. A later one, with bold set, closes bold
    // and font before opening font and bold again.
    if (!first_) {
        if (italic) Close(Tag::Italic, "</i>", written);
        if (bold) Close(Tag::Bold, "</b>", written);
        if (italic || bold) Close(Tag::Font, "</font>", written);
    }
    Open(Tag::Font, "<font color=\"" + std::string(character.colour) + "\">", written,
         character.colour);
    if (italic) Open(Tag::Italic, "<i>", written);
    if (bold) Open(Tag::Bold, "<b>", written);
    first_ = false;
    shownKnown_ = false;
}

// The reference is to the cached style, which a later call may overwrite.
const HtmlOpenElements::Style& FontTags::Shown() {
    if (!shownKnown_) {
        shown_ = open_.Shown();
        shownKnown_ = true;
    }
    return shown_;
}

std::string FontTags::CloseAll() {
    shownKnown_ = false;
    return open_.CloseAll();
}

}  // namespace engine
