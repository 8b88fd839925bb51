#include <optional>
#include <string>

#include "engine/css_colour.h"
#include "window/hexcol_2.h"

namespace window {

namespace {

// The palette's drawing area, which the viewport covers, and the strip of it that each bar
// hides: what remains, columns 16 to 208 and rows 0 to 62, is where the pasted image is seen.
constexpr int kAreaWidth = 209;
constexpr int kAreaHeight = 79;
constexpr int kBarStrip = 16;

constexpr const char* kShowsImage = "Color Bar";  // a press goes back to the palette
constexpr const char* kHidesImage = "Image";      // a press shows the pasted image again

constexpr const char* kNoPicture = "No picture on the clipboard";

// What the empty viewport says: that there was no picture, or, when the clipboard's text is a
// colour, that Ctrl+click takes it.
std::string EmptyViewportHint(const std::string& clipboardText) {
    const std::optional<engine::ReadColour> read = engine::ReadCssColour(clipboardText);
    if (!read) return kNoPicture;
    return std::string(kNoPicture) + ". Its text is the colour " + engine::ToHexText(read->colour) +
           ": Ctrl+click takes it";
}

}  // namespace

// The bars' maxima come from the image's size: at their right and bottom ends the image's last
// column and row meet the edges of the viewing window. For an image smaller than the window the
// maximum lies below the minimum, and the bar slides the image across the black backdrop. The
// bars stop at the ends of their 16-bit range, so of an image wider than 32976 pixels (taller
// than 32830) only the part they reach can be brought into view. With no picture on the
// clipboard the image is empty, with a drawing area of nothing, and the bars slide nothing.
//
// Shift+click leaves the viewport alone and picks a colour from anywhere on the screen instead;
// Ctrl+click takes the colour written in the clipboard's text.
void hexcol_2::Command3_Click() {
    if (Command3.clickedWithShift()) return pickFromScreen();
    if (Command3.clickedWithControl()) return pickFromClipboardText();
    VScroll1.setVisible(true);
    HScroll1.setVisible(true);
    Command5.setCaption(kShowsImage);
    Command5.setVisible(true);
    Picture4.setVisible(true);
    Picture6.setVisible(true);
    Picture1.setTabStop(false);  // covered: the keys pick from the image
    Picture5.move(kBarStrip, 0);
    const platform::PictureOrText pasted = services.clipboard.pictureOrText();
    Picture5.setPicture(pasted.picture);
    // Over the backdrop, which picks nothing, in the middle of the viewing window.
    Picture6.setHint(Picture5.picture().isEmpty() ? EmptyViewportHint(pasted.text) : "", kBarStrip,
                     0, kAreaWidth - kBarStrip, kAreaHeight - kBarStrip);
    VScroll1.setMax(Picture5.scaleHeightPixels() + kBarStrip - kAreaHeight);
    HScroll1.setMax(Picture5.scaleWidthPixels() - kAreaWidth);
    // Setting the maxima may have moved the values and with them the image; these move it back.
    VScroll1.setValue(0);
    HScroll1.setValue(-kBarStrip);
    Picture5.setVisible(true);
    takeFocusOffThePalette();
}

// The arrow keys of a focused palette under the viewport would pick from a picture the user no
// longer sees: the pasted image takes the focus over.
void hexcol_2::takeFocusOffThePalette() {
    if (Picture1.hasFocus()) Picture5.setFocus();
}

// Hiding leaves the image, its place and the bars' values as they are, so that showing it again
// brings it back exactly where it was.
void hexcol_2::Command5_Click() {
    const bool shown = Command5.caption() == kShowsImage;
    if (!shown && Command5.caption() != kHidesImage) return;
    platform::Control* const viewport[] = {&VScroll1, &HScroll1, &Picture4, &Picture5, &Picture6};
    for (platform::Control* control : viewport) control->setVisible(!shown);
    Picture1.setTabStop(shown);
    Command5.setCaption(shown ? kHidesImage : kShowsImage);
    if (!shown) takeFocusOffThePalette();
}

// Both while the thumb is dragged and after every change, so the image follows the thumb.
void hexcol_2::HScroll1_Change() { Picture5.move(-HScroll1.value(), Picture5.top()); }
void hexcol_2::HScroll1_Scroll() { HScroll1_Change(); }
void hexcol_2::VScroll1_Change() { Picture5.move(Picture5.left(), -VScroll1.value()); }
void hexcol_2::VScroll1_Scroll() { VScroll1_Change(); }

// The wheel moves the bars as their arrows do, one arrow step a notch: up and down, or across
// with Shift held or a wheel that tilts. The bars' change handlers move the image, so a pick
// afterwards reads the pixel now under the pointer.
void hexcol_2::Picture5_MouseWheel(int notchesDown, int notchesRight, int shift) {
    const bool across = (shift & platform::kShiftHeld) != 0;
    HScroll1.stepBy(notchesRight + (across ? notchesDown : 0));
    if (!across) VScroll1.stepBy(notchesDown);
}

}  // namespace window
