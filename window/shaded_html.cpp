#include "window/shaded_html.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/blend.h"
#include "engine/contrast.h"
#include "engine/shaded_html.h"
#include "platform/characters.h"
#include "platform/number_text.h"
#include "window/appearance.h"
#include "window/blend_bar.h"
#include "window/export_notes.h"
#include "window/export_rule.h"
#include "window/hexcol_2.h"

namespace window {

namespace {

// Whether events are due is asked at the first character and then after every this many: reading
// the clock for each character would cost more than writing it.
constexpr std::size_t kCharactersBetweenClockReads = 64;

// The bar's colours and their hex texts, read once and again after pending events have run,
// since only something that runs then can redraw the bar.
struct BarSamples {
    BlendBarColours colours;
    std::array<std::string, engine::kBlendColumns> hexTexts;

    void read(const platform::PictureBox& bar) {
        colours = ReadBlendBar(bar);
        for (std::size_t c = 0; c < colours.size(); ++c)
            hexTexts[c] = colours[c] ? engine::ToHexText(*colours[c]) : std::string();
    }
};

// The characters from `from` up to `to`, excluding it, as one run.
engine::CharacterRun RunOf(const platform::TextCharacters& characters, std::size_t from,
                           std::size_t to) {
    if (characters.starts().empty()) return {characters.text().substr(from, to - from), {}};
    return {characters.text(), characters.starts().subspan(from, to - from + 1)};
}

// The lowest contrast of the characters' colours against the text image's background.
double LowestContrast(const std::vector<ColourValue>& samples, ColourValue background) {
    double lowest = engine::ContrastRatio(samples.front(), background);
    for (const ColourValue sample : samples)
        lowest = std::min(lowest, engine::ContrastRatio(sample, background));
    return lowest;
}

}  // namespace

std::string HtmlSourceText(const platform::TextBox& box) {
    std::string selection = box.selectedText();
    return selection.empty() ? box.text() : selection;
}

// One run at a time: a click during a run asks for one more run once it has placed its text,
// with the text, settings and form of that time, so two runs never write into one output.
// Closing the window ends a run without placing anything. Shift with the click asks for HTML5,
// Ctrl (with Shift or without) for the gradient text in one element.
void hexcol_2::Command13_Click() {
    htmlFormAsked_ = Command13.clickedWithControl() ? engine::HtmlForm::Gradient
                     : Command13.clickedWithShift() ? engine::HtmlForm::Web
                                                    : engine::HtmlForm::Font;
    const unsigned long long askedAt = services.clipboard.replacements();
    if (htmlRun_.running()) {
        htmlAgainAskedAt_ = askedAt;
    } else {
        htmlAskedAt_ = askedAt;
        htmlAgainAskedAt_ = askedAt;
    }
    htmlRun_.run([this] {
        makeShadedHtml(htmlFormAsked_);
        htmlAskedAt_ = htmlAgainAskedAt_;  // a pass that follows is the one asked for meanwhile
    });
}

// The last export the user asked for is the one that stays: a pass whose event pumps let
// another export place its own does not replace it at its end, and says nothing: nullopt when it
// did not place the HTML, else what it lost of the clipboard's picture.
std::optional<Lost> hexcol_2::placeShadedHtml(std::string html, TextKind kind) {
    if (services.clipboard.replacements() != htmlAskedAt_) return std::nullopt;
    const Lost lost = PlaceTextKeepingBitmap(services.clipboard, Picture8, std::move(html),
                                             TextExportOrder::BitmapFirst, kind);
    // A run asked for while this one ran was asked for after it.
    htmlAgainAskedAt_ = services.clipboard.replacements();
    return lost;
}

void hexcol_2::makeShadedHtml(engine::HtmlForm htmlForm) {
    std::string source = HtmlSourceText(Text1);  // a copy: nothing done meanwhile can change it
    const platform::TextCharacters characters(source);
    const std::size_t n = characters.size();
    if (n == 0) {
        if (const auto lost = placeShadedHtml(kNoHtmlText, TextKind::Plain))
            sayCopied(Command13, NoHtmlCopied(), *lost);
        return;
    }

    engine::ShadedHtmlBuilder builder;
    builder.Begin(Combo1.text(), platform::NumberFromText(Combo2.text()), htmlForm);
    builder.Reserve(source.size());
    BarSamples bar;
    bar.read(Picture12);
    bool bold = Command20.font().bold;
    bool italic = Command19.font().italic;
    // The swatch shows each sample as the picked colour. Between two event pumps nothing can look
    // at it, so it is set where events run, to the sample of that moment, and after the last
    // character.
    // A column that gives no colour leaves the picked colour as it was.
    ColourValue picked = Picture3.backColor();
    std::string pickedHex = engine::ToHexText(picked);
    // The hex text is copied only where the column changes, or the bar may have.
    constexpr auto kNoColumn = static_cast<std::size_t>(engine::kBlendColumns);
    std::size_t pickedColumn = kNoColumn;
    const auto count = static_cast<long long>(n);
    std::size_t columnLast = 0;        // the last character of the column of character i
    std::vector<ColourValue> samples;  // each colour the characters took, for the note
    for (std::size_t i = 1; i <= n;) {
        const auto column =
            static_cast<std::size_t>(engine::TextSampleColumn(count, static_cast<long long>(i)));
        if ((i - 1) % kCharactersBetweenClockReads == 0 && htmlRun_.due()) {
            if (bar.colours[column]) Picture3.setBackColor(*bar.colours[column]);
            if (!htmlRun_.pump()) return;
            bar.read(Picture12);
            pickedColumn = kNoColumn;
            bold = Command20.font().bold;
            italic = Command19.font().italic;
        }
        if (bar.colours[column] && column != pickedColumn) {
            picked = *bar.colours[column];
            pickedHex = bar.hexTexts[column];
            pickedColumn = column;
        }
        // The characters from i on that share its column, up to the next clock read, go as one.
        if (i > columnLast)
            columnLast = static_cast<std::size_t>(
                engine::LastCharacterOfColumn(count, static_cast<long long>(i)));
        const std::size_t last = std::min(columnLast, ((i - 1) / kCharactersBetweenClockReads + 1) *
                                                          kCharactersBetweenClockReads);
        if (samples.empty() || samples.back() != picked) samples.push_back(picked);
        builder.AddCharacters(RunOf(characters, i - 1, last), pickedHex, bold, italic);
        i = last + 1;
    }
    Picture3.setBackColor(picked);
    if (!htmlRun_.pumpWhenDue()) return;
    std::string html = builder.Finish();
    if (const auto lost = placeShadedHtml(std::move(html), TextKind::Html))
        sayCopied(Command13,
                  HtmlCopied(htmlForm, builder.characters(),
                             LowestContrast(samples, Picture9.backColor()), Picture9.backColor()),
                  *lost);
}

}  // namespace window
