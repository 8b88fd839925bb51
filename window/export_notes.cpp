/*
 * Words the notes shown after a clipboard export. The functions named for what was copied each
 * describe one kind of content, and ExportNote puts such a description into the full sentence, or
 * reports the refusal instead. They keep no state and only build strings from their arguments.
 */
#include "window/export_notes.h"

#include "engine/contrast.h"
#include "window/shaded_html.h"

namespace window {

namespace {

constexpr std::string_view kTimes = "\u00D7";

// Adds an "s" for every number but one: "0 characters", "1 character", "2 characters".
std::string Count(std::size_t number, std::string_view thing) {
    std::string counted = std::to_string(number) + " " + std::string(thing);
    if (number != 1) counted += "s";
    return counted;
}

}  // namespace

std::string ExportNote(bool taken, std::string_view copied, Lost lost) {
    // A refusal ends the note here, so copied and lost have no effect on it.
    if (!taken) return "Not copied: the clipboard refused it";
    std::string note = "Copied " + std::string(copied);
    if (lost == Lost::Picture) note += " \u2014 the picture on the clipboard could not be kept";
    if (lost == Lost::Text) note += " \u2014 the text on the clipboard could not be kept";
    return note;
}

// Before the first pick the hex box is empty, and so is the text placed.
std::string HexCopied(std::string_view hex) {
    if (hex.empty()) return "an empty text (no colour picked yet)";
    return std::string(hex);
}

std::string ContrastNote(double lowestContrast, engine::ColourValue background) {
    // The figure and the level both come from this one whole number, so they cannot disagree: a
    // ratio of 4.49 gives 44, reads "4.4" and is graded as 4.4, not as 4.5.
    const int tenths = engine::ContrastTenths(lowestContrast);
    std::string ratio = std::to_string(tenths / 10);
    // 45 gives "4" and then ".5"; 70 leaves no remainder and stays "7".
    if (tenths % 10 != 0) {
        ratio += '.';
        ratio += static_cast<char>('0' + tenths % 10);
    }
    std::string_view level;
    switch (engine::ContrastLevelOf(tenths)) {
        case engine::ContrastLevel::AAA: level = "AAA"; break;
        case engine::ContrastLevel::AA: level = "AA"; break;
        case engine::ContrastLevel::AALargeTextOnly: level = "AA for large text only"; break;
        case engine::ContrastLevel::BelowAA: level = "below AA"; break;
    }
    return "lowest contrast " + ratio + ":1 on " + engine::ToHexText(background) + " \u2014 " +
           std::string(level);
}

std::string HtmlCopied(engine::HtmlForm form, std::size_t characters, double lowestContrast,
                       engine::ColourValue background) {
    // Any form other than Web and Gradient reads as plain "HTML".
    const std::string_view kind = form == engine::HtmlForm::Web        ? "HTML5"
                                  : form == engine::HtmlForm::Gradient ? "gradient HTML"
                                                                       : "HTML";
    return std::string(kind) + ", " + Count(characters, "character") + "\n" +
           ContrastNote(lowestContrast, background);
}

std::string NoHtmlCopied() {
    return "\u201C" + std::string(kNoHtmlText) + "\u201D (the text box is empty)";
}

std::string ImageCopied(std::string_view what, int width, int height) {
    return std::string(what) + ", " + std::to_string(width) + " " + std::string(kTimes) + " " +
           std::to_string(height);
}

// The flag picks the axis the length is measured along: 300 reads "300 px across" when horizontal,
// otherwise "300 px down".
std::string GradientCopied(int length, bool horizontal) {
    return "CSS gradient, " + std::to_string(length) + (horizontal ? " px across" : " px down");
}

std::string SwatchCopied(std::string_view hex) {
    return "7 " + std::string(kTimes) + " 7 swatch of " + std::string(hex);
}

}  // namespace window
