#pragma once

#include <string>
#include <string_view>

#include "engine/font_tags.h"
#include "engine/html_writer.h"

namespace engine {

// The font form: an opening face tag, every character in the colour it was given, and at the
// end the closes of every tag still open. It is what the program has always written, in the
// HTML of its day: "<font>", "<b>", "<i>", and entities without their semicolons ("&nbsp",
// "&amp", ...); a run of spaces is a space followed by "&nbsp"s, a tab five "&nbsp"s.
class FontHtmlWriter final : public HtmlWriter {
public:
    // Writes `<font face="FACE" size=SIZE>`, FACE by HtmlFaceText, SIZE by HtmlSizeText.
    FontHtmlWriter(std::string_view face, std::string_view sizeText);

    void Character(const HtmlCharacter& character) override;
    void LineBreak() override;
    std::string End() override;
    void Reserve(std::size_t textBytes) override;

private:
    void Write(std::string_view ascii) {
        html_ += ascii;
        characters_ += ascii.size();
    }

    std::string html_;
    FontTags tags_;
};

}  // namespace engine
