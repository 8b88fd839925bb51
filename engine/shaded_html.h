#pragma once

#include <cstring>
#include <string>
#include <string_view>

#include "engine/html_open_elements.h"
#include "engine/web_html.h"

namespace engine {

// The two forms of a shaded text's HTML.
// - Font: an opening face tag, every character in the colour it was given, and at the end the
//   closes of every tag still open. It is what the program has always written, in the HTML of
//   its day: "<font>", "<b>", "<i>" and entities without their semicolons.
// - Web: the same text as HTML5 spans (see WebHtmlWriter), shown by a browser as it shows the
//   font form.
enum class HtmlForm { Font, Web };

// Builds the HTML of a shaded text. The output is a single line: a carriage return, and a line
// feed that does not follow one, become "<br>"; the line feed of a CR LF pair is dropped.
// Characters that HTML forbids in text (NUL, the controls other than tab, line feed, form feed
// and carriage return, and the noncharacters) are left out.
//
// A character is the UTF-8 text of one user-perceived character; the caller splits the text
// and hands a carriage return and a line feed over as two characters. Only a line feed,
// carriage return, tab, space, double quote, "<", ">" and "&" are treated specially; any other
// character, multi-byte ones and a space carrying a combining mark included, is written as
// itself. The font form writes entities without a closing semicolon ("&nbsp", "&amp", ...).
//
// Use: Begin, then AddCharacter for each character in order, then Finish. Begin starts afresh,
// so one builder can make any number of runs. The output grows by amortised appends, so a run
// costs time in proportion to its length.
class ShadedHtmlBuilder {
public:
    // Empties the output and, in the font form, writes `<font face="FACE" size=SIZE>`, FACE by
    // HtmlFaceText and SIZE by HtmlSizeText.
    void Begin(std::string_view face, double size, HtmlForm form = HtmlForm::Font);

    // Appends what `character` produces in the colour `colour` (six hex digits RRGGBB). A
    // colour tag is written only where the colour differs from that of the character before,
    // and never for a space, a line end or a tab. `bold` and `italic` shape each colour tag:
    // "<i>" and "<b>" after it, and "</i>", "</b>", "</font>" before every one but the first.
    void AddCharacter(std::string_view character, std::string_view colour, bool bold, bool italic) {
        // Nearly every character is one plain byte in the colour of the one before, which is only
        // appended; that case stays inline, as it is taken a million times in a long text.
        if (form_ == HtmlForm::Font && character.size() == 1 && IsPlainByte(character[0]) &&
            hasPrevious_ && SameColour(colour, previousColour_)) {
            open_.Text();
            output_ += character[0];
            previousIsSpace_ = false;
            previousIsCarriageReturn_ = false;
        } else {
            AddAnyCharacter(character, colour, bold, italic);
        }
    }

    // Closes what is still open and hands the output over; Begin must come before the next
    // AddCharacter. The font form's end closes, innermost first, exactly the tags that a browser
    // still holds open, so that nothing after the text takes its colour, face, size or style.
    std::string Finish();

private:
    // A byte that is a character of its own, written as itself: no line end, tab, space, entity
    // or control. A lone byte above 0x7F starts no sequence and is kept as it is.
    static bool IsPlainByte(char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte > ' ' && byte != 0x7F && c != '"' && c != '&' && c != '<' && c != '>';
    }
    // A colour is six hex digits: a compare of that fixed length is inlined, where one of any
    // length is a library call.
    static bool SameColour(std::string_view a, std::string_view b) {
        constexpr std::size_t kHexDigits = 6;
        if (a.size() != b.size()) return false;
        if (a.size() == kHexDigits) return std::memcmp(a.data(), b.data(), kHexDigits) == 0;
        return a == b;
    }
    void AddAnyCharacter(std::string_view character, std::string_view colour, bool bold,
                         bool italic);
    void WriteColourChange(std::string_view colour, bool bold, bool italic);
    void WriteText(std::string_view text, std::string_view webText);
    void OpenTag(HtmlOpenElements::Tag tag, std::string_view tagText, std::string_view colour = {});
    void CloseTag(HtmlOpenElements::Tag tag, std::string_view tagText);

    HtmlForm form_ = HtmlForm::Font;
    std::string output_;  // the font form
    WebHtmlWriter web_;
    HtmlOpenElements open_;       // what the font form holds open, in a browser's view
    bool first_ = true;           // no colour tag written yet in this run
    bool hasPrevious_ = false;    // some position came before, so previousColour_ holds its colour
    std::string previousColour_;  // the colour of the position before, whatever it wrote
    bool previousIsSpace_ = false;  // the position before was a space (written " " or "&nbsp")
    bool previousIsCarriageReturn_ = false;
};

// The size as written in the opening tag: always a decimal number without blank or exponent.
// - A whole number is its plain digits: "3", "0", "-2"; negative zero is "0".
// - A fraction is the shortest decimal that reads back as the same value: "1.5", "-0.25".
// - A magnitude above kHtmlSizeLimit, infinity included ("1e400" reads as infinite), is written
//   as the limit with its sign, "1000000000000000" or "-1000000000000000". Browsers treat every
//   size above 7 alike, so this changes nothing shown, while it keeps the tag short, avoids
//   writing digits a double does not really hold, and gives a typed "1e300" and "1e400" the
//   same tag.
// - NaN, which no number can stand for, is "0", as a size text without a number is.
// The longest text, for the smallest fractions, is a few hundred characters.
std::string HtmlSizeText(double size);
inline constexpr double kHtmlSizeLimit = 1e15;  // every whole number up to it is exact

// The face as written between the double quotes of the opening tag. An ordinary face, one
// without the characters below, is written byte for byte as given. So that the tag stays well
// formed and a browser still reads the face as it was typed:
// - a double quote, "<", ">" and "&" are written as the HTML entities "&quot;", "&lt;", "&gt;"
//   and "&amp;", with the semicolon an attribute needs to read them back;
// - control characters (codes 0-31, 127 and 128-159) and the line and paragraph separators
//   U+2028 and U+2029 are dropped, so the output stays one line.
// Bytes that are not valid UTF-8 are passed on unchanged.
std::string HtmlFaceText(std::string_view face);

}  // namespace engine
