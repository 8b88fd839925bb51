#include "engine/colour.h"
#include "engine/css_colour.h"
#include "platform/number_text.h"
#include "window/appearance.h"
#include "window/hexcol_2.h"

namespace window {

namespace {

constexpr const char* kNoScreenPortal =
    "Picking from the screen needs the desktop's portal, which did not answer; a screenshot "
    "can be pasted with Paste Image and picked from";
constexpr const char* kPointerBusy = "Another program holds the pointer: nothing was picked";
// Advice takes longer to read than a note of what was done.
constexpr int kAdviceMilliseconds = 2 * kNoteMilliseconds;

std::string ScreenPickNote(const std::string& hex) { return "Picked " + hex + " from the screen"; }

constexpr const char* kTextNotAColour = "The clipboard's text is not a colour";
constexpr const char* kTextUnreadable =
    "The text on the clipboard could not be read; nothing was picked";

std::string TextPickNote(const engine::ReadColour& read) {
    std::string note = "Picked " + engine::ToHexText(read.colour) + " from the clipboard's text";
    if (read.alphaDropped) note += "; its alpha was dropped";
    return note;
}

// A drag flag is set when its caption, read as a number, is 1.
bool IsSet(const platform::Label& flag) { return platform::NumberFromText(flag.caption()) == 1; }

// Reads the source at (x, y) and makes it the swatch's colour. A read that yields no colour
// (outside the picture during a drag) changes nothing and says nothing; false then.
bool PickInto(platform::PictureBox& swatch, const platform::PictureBox& source, double x,
              double y) {
    const std::optional<ColourValue> colour = source.point(x, y);
    if (!colour) return false;
    swatch.setBackColor(*colour);
    return true;
}

// Reads the source once more and writes its raw hex into the trigger of the hex display.
void WriteRawHex(platform::Label& trigger, const platform::PictureBox& source, double x, double y) {
    if (const std::optional<ColourValue> colour = source.point(x, y))
        trigger.setCaption(engine::ToRawHex(*colour));
}

}  // namespace

bool hexcol_2::pickFrom(const platform::PictureBox& source, double x, double y) {
    return PickInto(Picture3, source, x, y);
}

void hexcol_2::writeRawHex(const platform::PictureBox& source, double x, double y) {
    WriteRawHex(Label1, source, x, y);
}

// The palette picture and the pasted image go on after a failed pick on a mouse-down.
void hexcol_2::pressOnImageSource(const platform::PictureBox& source, double x, double y) {
    pickFrom(source, x, y);
    Label9.setCaption("1");
    Command2.press();
    writeRawHex(source, x, y);
}

void hexcol_2::dragOverImageSource(const platform::PictureBox& source, double x, double y) {
    if (!IsSet(Label9) || !pickFrom(source, x, y)) return;
    Command2.press();
    writeRawHex(source, x, y);
}

void hexcol_2::Picture1_MouseDown(int, int, double x, double y) {
    pressOnImageSource(Picture1, x, y);
}
void hexcol_2::Picture1_MouseMove(int, int, double x, double y) {
    dragOverImageSource(Picture1, x, y);
}
void hexcol_2::Picture1_MouseUp(int, int, double, double) { Label9.setCaption("-1"); }

void hexcol_2::Picture5_MouseDown(int, int, double x, double y) {
    pressOnImageSource(Picture5, x, y);
}
void hexcol_2::Picture5_MouseMove(int, int, double x, double y) {
    dragOverImageSource(Picture5, x, y);
}
void hexcol_2::Picture5_MouseUp(int, int, double, double) { Label9.setCaption("-1"); }

void hexcol_2::Picture12_MouseDown(int, int, double x, double y) {
    Label7.setCaption("1");
    pickFromBlendBar(x, y);
}

void hexcol_2::Picture12_MouseMove(int, int, double x, double y) {
    if (IsSet(Label7)) pickFromBlendBar(x, y);
}

void hexcol_2::Picture12_MouseUp(int, int, double, double) { Label7.setCaption("0"); }

void hexcol_2::pickFromBlendBar(double x, double y) {
    if (!pickFrom(Picture12, x, y)) return;
    writeRawHex(Picture12, x, y);
    Command2.press();
}

// Picking from the tint strip leaves the strip as it is, so it can be swept to and fro.
void hexcol_2::Picture2_MouseDown(int, int, double x, double y) {
    Label7.setCaption("1");
    if (pickFrom(Picture2, x, y)) writeRawHex(Picture2, x, y);
}

void hexcol_2::Picture2_MouseMove(int, int, double x, double y) {
    if (IsSet(Label7) && pickFrom(Picture2, x, y)) writeRawHex(Picture2, x, y);
}

void hexcol_2::Picture2_MouseUp(int, int, double, double) { Label7.setCaption("0"); }

void hexcol_2::Picture10_Click() { pickSwatch(Picture10); }
void hexcol_2::Picture11_Click() { pickSwatch(Picture11); }

void hexcol_2::pickSwatch(const platform::PictureBox& swatch) { pickColour(swatch.backColor()); }

// A colour from outside the pictures becomes the picked colour as a swatch's does: the swatch,
// the hex display, and the tint strip rebuilt around it.
void hexcol_2::pickColour(ColourValue colour) {
    Picture3.setBackColor(colour);
    Label1.setCaption(engine::ToRawHex(Picture3.backColor()));
    Command2.press();
}

// The eyedropper of Shift+click on "Paste Image": the next press anywhere on the screen takes
// the colour of the pixel under it. The window goes on answering while the user looks.
void hexcol_2::pickFromScreen() {
    services.screen.pickFromScreen(
        Command3, [this](const platform::ScreenPick& pick) { takeScreenPick(pick); });
}

void hexcol_2::takeScreenPick(const platform::ScreenPick& pick) {
    using Outcome = platform::ScreenPick::Outcome;
    switch (pick.outcome) {
        case Outcome::Picked:
            pickColour(pick.colour);
            services.notes.show(Command3, ScreenPickNote(engine::ToHexText(pick.colour)),
                                kNoteMilliseconds);
            return;
        case Outcome::Cancelled: return;
        case Outcome::NoPortal:
            services.notes.show(Command3, kNoScreenPortal, kAdviceMilliseconds);
            return;
        case Outcome::PointerBusy:
            services.notes.show(Command3, kPointerBusy, kNoteMilliseconds);
            return;
    }
}

// Ctrl+click on "Paste Image": a colour written on the clipboard, as a web author is given one,
// becomes the picked colour. The palette or the viewport stays as it is.
void hexcol_2::pickFromClipboardText() {
    const platform::ClipboardText pasted = services.clipboard.pasteText();
    if (pasted.outcome == platform::ClipboardText::Outcome::Unreadable) {
        services.notes.show(Command3, kTextUnreadable, kNoteMilliseconds);
        return;
    }
    const std::optional<engine::ReadColour> read = engine::ReadCssColour(pasted.utf8);
    if (!read) {
        services.notes.show(Command3, kTextNotAColour, kNoteMilliseconds);
        return;
    }
    pickColour(read->colour);
    services.notes.show(Command3, TextPickNote(*read), kNoteMilliseconds);
}

void hexcol_2::Picture3_Click() { Command2.press(); }

}  // namespace window
