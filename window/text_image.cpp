#include "window/text_image.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/blend.h"
#include "platform/characters.h"
#include "window/appearance.h"
#include "window/hexcol_2.h"
#include "window/text_image_layout.h"

namespace window {

namespace {

// Scroll bar values are 16-bit, so the picture is never taller than its frame plus the largest
// maximum; the lines of a text that would reach further are not drawn.
constexpr int kLargestScrollMaximum = platform::kScrollHighest;
// While drawing, whether events are due is asked after about this many glyphs: a fraction of a
// millisecond of work.
constexpr std::size_t kGlyphsBetweenClockReads = 1024;
// While laying the text out, it is asked after this many characters: shaping characters seen for
// the first time costs a few microseconds each, so a text of a million distinct ones would
// otherwise hold the window for seconds.
constexpr std::size_t kCharactersBetweenClockReads = 64;
// Room for the glyphs of a text of up to this many characters is made at once.
constexpr std::size_t kGlyphsReservedAtOnce = 1 << 18;
// The size of the text image when no size is chosen: that of the first size item.
constexpr int kDefaultImagePoints = kHtmlSizes[0].points;
// The note of a Paste Text whose text was offered but could not be had.
constexpr const char* kTextNotRead =
    "Not pasted: the text on the clipboard could not be read; the box is as it was";

std::string WithoutTrailingSpaces(std::string text) {
    text.erase(text.find_last_not_of(' ') + 1);  // only spaces: tabs and line ends count
    return text;
}

}  // namespace

std::string SourceText(const platform::TextBox& box) {
    std::string selection = WithoutTrailingSpaces(box.selectedText());
    return selection.empty() ? WithoutTrailingSpaces(box.text()) : selection;
}

TextImageSource ReadTextImageSource(const platform::TextBox& text,
                                    const platform::PictureBox& image,
                                    const platform::PictureBox& blendBar) {
    return {SourceText(text), image.drawingFont(), ReadBlendBar(blendBar)};
}

std::string ScreenFont(const platform::ScreenService& screen, long index) {
    const std::vector<std::string> fonts = screen.fontNames();
    if (index < 0 || static_cast<std::size_t>(index) >= fonts.size()) return {};
    return fonts[static_cast<std::size_t>(index)];
}

bool Toggle(int& number) {
    if (number == 0) number = 1;
    number *= -1;
    return number == -1;
}

void ApplyImageFont(platform::PictureBox& image, const platform::CommandButton& bold,
                    const platform::CommandButton& italic, const std::string& face, double points) {
    image.setDrawingFont({face, points, bold.font().bold, italic.font().italic});
}

void hexcol_2::Combo1_Click() {
    const double points =
        Combo2.listIndex() >= 0 ? Combo2.itemData(Combo2.listIndex()) : kDefaultImagePoints;
    ApplyImageFont(Picture9, Command20, Command19,
                   ScreenFont(services.screen, Combo1.itemData(Combo1.listIndex())), points);
    Command6.press();
}

void hexcol_2::Combo2_Click() {
    const long font = Combo1.listIndex() >= 0 ? Combo1.itemData(Combo1.listIndex()) : 0;
    ApplyImageFont(Picture9, Command20, Command19, ScreenFont(services.screen, font),
                   Combo2.itemData(Combo2.listIndex()));
    Command6.press();
}

// The button's caption and its own font show the state; the text image's font follows it.
void hexcol_2::switchToggle(int& number, platform::CommandButton& button, const char* onCaption,
                            const char* offCaption, bool platform::FontSpec::*style) {
    const bool on = Toggle(number);
    platform::FontSpec buttonFont = button.font();
    buttonFont.*style = on;
    button.setFont(buttonFont);
    button.setCaption(on ? onCaption : offCaption);
    platform::FontSpec image = Picture9.drawingFont();
    image.*style = on;
    Picture9.setDrawingFont(image);
    Command6.press();
}

void hexcol_2::Command19_Click() {
    switchToggle(toggles_.italic, Command19, "ITALIC", "Italic", &platform::FontSpec::italic);
}

void hexcol_2::Command20_Click() {
    switchToggle(toggles_.bold, Command20, "BOLD", "Bold", &platform::FontSpec::bold);
}

void hexcol_2::Command10_Click() {
    Picture9.setBackColor(Picture3.backColor());
    Picture15.setBackColor(Picture3.backColor());
    Command6.press();
}

// Replacing the text is one undoable edit, so an empty clipboard cannot destroy the text for good.
// A text that could not be read replaces nothing: the note says why the box stayed as it was.
void hexcol_2::Command11_Click() {
    const platform::ClipboardText pasted = services.clipboard.pasteText();
    if (pasted.outcome == platform::ClipboardText::Outcome::Unreadable) {
        services.notes.show(Command11, kTextNotRead, kNoteMilliseconds);
        return;
    }
    Text1.setText(pasted.utf8);
    if (Text1.text().empty()) return;
    Command6.press();
}

void hexcol_2::Command12_Click() {
    textRender_.stop();
    Text1.setText("");
    Picture9.clear();
    Picture9.resize(Picture9.width(), Picture15.height());
    Text1.setFocus();
}

void hexcol_2::Command7_Click() { Picture9.clear(); }

void hexcol_2::VScroll3_Change() { Picture9.move(Picture9.left(), -VScroll3.value()); }

void hexcol_2::VScroll3_Scroll() { VScroll3_Change(); }

// The wheel moves the bar, while it is shown, by its arrow step a notch; the image has no
// across, so Shift and a tilting wheel move nothing.
void hexcol_2::Picture9_MouseWheel(int notchesDown, int, int shift) {
    if (!VScroll3.visible() || (shift & platform::kShiftHeld) != 0) return;
    VScroll3.stepBy(notchesDown);
}

void hexcol_2::Command6_Click() {
    // A click during a render is a request, judged at its next pump; once a render has ended, it
    // lets go of its copy of the text.
    if (textRender_.run([this] { renderTextImage(); })) renderPass_.source = {};
}

// Lets pending events run when they are due; false when what ran meanwhile ends this render or
// starts it over. A request for the very image being drawn needs no new start, so requests that
// change nothing cannot keep the render from ending.
bool hexcol_2::renderGoesOn() {
    if (!textRender_.due()) return true;
    if (!textRender_.pump()) return false;
    if (Picture9.changes() != renderPass_.pictureChanges ||
        (textRender_.takeRequests() &&
         ReadTextImageSource(Text1, Picture9, Picture12) != renderPass_.source)) {
        textRender_.startOver();
        return false;
    }
    return true;
}

// One render, laid out before it draws: every character is placed once, the picture takes the
// height of its last line (never less than its frame), and then every character is drawn once in
// its own colour. This is the image that drawing the text and drawing it again into the picture
// at its final height would aim at, without the glyphs of the lines drawn twice.
void hexcol_2::renderTextImage() {
    Command7.press();
    Picture9.setCurrentX(0);
    Picture9.setCurrentY(0);
    renderPass_.source = ReadTextImageSource(Text1, Picture9, Picture12);
    renderPass_.pictureChanges = Picture9.changes();
    if (!renderGoesOn()) return;

    // The characters point into a text of the render's own, which nothing done meanwhile changes.
    std::string source = renderPass_.source.text;
    const platform::TextCharacters characters(source);
    const std::size_t n = characters.size();
    if (n == 0) return;

    const int frameHeight = Picture15.height();
    TextImageLayout layout(Picture9.scaleWidthPixels(), Picture9.textHeight(),
                           frameHeight + kLargestScrollMaximum);
    platform::CharacterBatch batch;
    batch.reserve(std::min<std::size_t>(n, kGlyphsReservedAtOnce));
    {
        // Each column of the bar is read once, when the pass starts.
        const auto& bar = renderPass_.source.bar;
        platform::ShapedCharacters* shapes = &Picture9.shapedCharacters();
        std::optional<ColourValue> previous;
        for (std::size_t i = 1; i <= n && !layout.full(); ++i) {
            if (i % kCharactersBetweenClockReads == 0) {
                if (!renderGoesOn()) return;
                // A font set meanwhile and set back draws the same, but with shapes made anew.
                shapes = &Picture9.shapedCharacters();
            }
            const int column =
                engine::TextSampleColumn(static_cast<long long>(n), static_cast<long long>(i));
            const ColourValue colour = bar[static_cast<std::size_t>(column)].value_or(
                previous.value_or(Picture9.foreColor()));
            if (previous != colour) Picture9.setForeColor(colour);
            const std::string_view c = characters[i - 1];
            if (c == "\n") {
                layout.endLine();
            } else if (c != "\r") {  // a carriage return alone neither draws nor moves
                const platform::ShapedCharacters::Id id = shapes->idOf(c);
                if (const auto cell = layout.place(shapes->width(id)))
                    batch.add(*shapes, id, cell->x, cell->y, colour);
            }
            previous = colour;
        }
    }

    const int fitted = layout.bottom();
    Picture9.resize(Picture9.width(), std::max(fitted, frameHeight));
    for (std::size_t run = 0; run < batch.runCount();) {
        const std::size_t next = batch.runAfterGlyphs(run, kGlyphsBetweenClockReads);
        Picture9.drawBatch(batch, run, next);
        renderPass_.pictureChanges = Picture9.changes();
        run = next;
        if (run < batch.runCount() && !renderGoesOn()) return;
    }
    renderPass_.pictureChanges = Picture9.changes();
    Picture9.setCurrentX(layout.x());
    Picture9.setCurrentY(layout.y());
    if (!renderGoesOn()) return;

    // A new maximum below the value brings the value, and with it the picture, back into range.
    VScroll3.setMax(fitted - frameHeight);
    VScroll3.setVisible(fitted > frameHeight);
}

}  // namespace window
