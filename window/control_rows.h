#pragma once

#include "platform/fonts.h"
#include "window/appearance.h"

namespace window {

// What a control is, and the variant of it that its kind is made in.
enum class ControlKind {
    Picture,       // a picture box in a one-pixel border
    PlainPicture,  // a picture box without a border
    Label,
    Button,
    TextLine,    // a one-line text box
    TextArea,    // a text box of many lines
    List,        // a combo box that keeps its items in the order they are added
    SortedList,  // a combo box that keeps its items sorted
    Option,
    Check,
    VerticalBar,
    HorizontalBar,
};

enum class Visibility { Shown, Hidden };

struct ControlBounds {
    int left, top, width, height;
};

// Who meets a control. A helper holds state or is pressed in code: the user never meets it, so
// the keyboard passes it by and assistive technology leaves it out.
enum class Reach { User, Helper };

// What the user is told of a control beyond what it shows: the tooltip where the pointer rests
// on it, and what assistive technology announces for it, a name where its caption says nothing
// read out and a sentence on what it shows and what using it does. No text: none.
struct Described {
    const char* tip = nullptr;
    const char* accessibleName = nullptr;
    const char* description = nullptr;
    Reach reach = Reach::User;
};

// One control of the window as it stands once built: in its container (a picture box named by
// an earlier row, or the form), at its place in the container's drawing area, with its caption
// (the text of a text box) and font, shown unless the row hides it, and described. No caption or
// font: the kind's own.
struct ControlRow {
    const char* name;
    ControlKind kind;
    const char* container;
    ControlBounds bounds;
    const char* caption = nullptr;
    const platform::FontSpec* font = nullptr;
    Visibility visibility = Visibility::Shown;
    Described described = {};

private:
    // Defined before the members that call it: clang 14 otherwise finds it undefined when it
    // works out the table of rows at compile time (the fuzz targets are built with clang).
    template <typename Field>
    constexpr ControlRow told(Field Described::*field, Field value) const {
        ControlRow row = *this;
        row.described.*field = value;
        return row;
    }

public:
    // The row with one more thing said of its control, for writing a row as one expression.
    constexpr ControlRow hidden() const {
        ControlRow row = *this;
        row.visibility = Visibility::Hidden;
        return row;
    }
    constexpr ControlRow tip(const char* text) const { return told(&Described::tip, text); }
    constexpr ControlRow accessibleName(const char* text) const {
        return told(&Described::accessibleName, text);
    }
    constexpr ControlRow description(const char* text) const {
        return told(&Described::description, text);
    }
    constexpr ControlRow helper() const { return told(&Described::reach, Reach::Helper); }
};

inline constexpr const char* kFormName = "form";

namespace control_rows {

using enum ControlKind;
using enum Visibility;
using enum Reach;
inline constexpr const char* form = kFormName;
inline constexpr const platform::FontSpec* bold = &kBoldControlFont;
inline constexpr const platform::FontSpec* regular = &kRegularControlFont;

// A row as it starts: the control shown, with nothing more said of it.
constexpr ControlRow Row(const char* name, ControlKind kind, const char* container,
                         ControlBounds bounds, const char* caption = nullptr,
                         const platform::FontSpec* font = nullptr) {
    return {name, kind, container, bounds, caption, font};
}

// The rows in the order the controls are made: a container before what it holds, and each control
// in front of those made before it in the same container.
inline constexpr ControlRow kRows[] = {
    // The colour sources, and the image viewport that covers the palette after Paste Image.
    Row("Picture1", Picture, form, {16, 16, 211, 81})
        .tip("Palette: press or drag to pick a colour; with the focus, the arrow keys pick")
        .accessibleName("Palette")
        .description("Every hue across, lighter towards the top and darker towards the bottom. "
                     "Press or drag on it to pick the colour under the pointer, or move the pick "
                     "point with the arrow keys, ten pixels with Shift."),
    // The viewport's black backdrop.
    Row("Picture6", PlainPicture, "Picture1", {0, 0, 209, 81})
        .hidden()
        .tip("Pasted image: wheel or Shift+wheel to move it"),
    Row("Picture5", PlainPicture, "Picture6", {16, 0, 73, 49})
        .hidden()
        .tip("Pasted image: press or drag to pick, or the arrow keys with the focus; wheel or "
             "Shift+wheel to move it")
        .accessibleName("Pasted image")
        .description("The image from Paste Image. Press or drag on it to pick the colour under the "
                     "pointer, or move the pick point with the arrow keys."),
    Row("VScroll1", VerticalBar, form, {16, 16, 17, 65})
        .hidden()
        .tip("Moves the pasted image up and down")
        .accessibleName("Pasted image up and down")
        .description("Moves the pasted image up and down."),
    Row("HScroll1", HorizontalBar, form, {32, 80, 196, 17})
        .hidden()
        .tip("Moves the pasted image left and right")
        .accessibleName("Pasted image across")
        .description("Moves the pasted image left and right."),
    // The corner between the two bars does nothing and says nothing.
    Row("Picture4", Picture, form, {16, 80, 17, 17}).hidden().helper(),
    Row("Picture2", Picture, form, {16, 104, 209, 17})
        .tip("Tints and shades of the picked colour: press or drag to pick one, or the arrow keys "
             "with the focus")
        .accessibleName("Tint strip")
        .description("Lighter tints of the picked colour on the left, darker shades on the right. "
                     "Press or drag on it, or move the pick point with the arrow keys, to pick "
                     "one; the strip stays as it is."),
    Row("Picture3", Picture, form, {16, 128, 97, 20})
        .tip("Picked colour: click to rebuild the tint strip from it")
        .accessibleName("Picked colour")
        .description("The picked colour, its hex code shown beside it. Click it to rebuild the "
                     "tint strip from it."),
    // The program's own font, as every control has: the desktop's, from 12 points, cut the code
    // at the top and bottom.
    Row("Label6", Label, form, {128, 136, 97, 15}, "", regular)
        .tip("Hex code of the last colour picked")
        .description("Hex code RRGGBB of the picked colour."),
    Row("Command3", Button, form, {16, 152, 97, 20}, "Paste Image", bold)
        .tip("Shows the clipboard's picture here, to pick colours from; Shift+click picks a "
             "colour from anywhere on the screen; Ctrl+click takes a colour written on the "
             "clipboard, such as #336699 or rgb(51 102 153)"),
    Row("Command1", Button, form, {128, 152, 97, 20}, "Hex to Clipboard", bold)
        .tip("Copies the hex code RRGGBB; Shift+click copies #RRGGBB, Ctrl+click rgb(r, g, b), "
             "Ctrl+Shift+click hsl(h, s%, l%)"),
    // Shown by Paste Image.
    Row("Command5", Button, form, {16, 176, 97, 20}, "Color Bar", bold)
        .hidden()
        .tip("Switches between the pasted image and the palette"),
    Row("Command4", Button, form, {128, 176, 97, 20}, "7x7 to Clipboard", bold)
        .tip("Copies a 7 \u00D7 7 picture of the picked colour"),
    Row("Command10", Button, form, {16, 208, 209, 20}, "Set Text Image Background Color", bold)
        .tip("Makes the picked colour the text image's background"),
    // The blend bar and its two ends.
    Row("Picture12", Picture, form, {16, 232, 209, 17})
        .tip("Blend from start to end colour: press or drag to pick from it, or the arrow keys "
             "with the focus")
        .accessibleName("Blend bar")
        .description("The blend from the start colour on the left to the end colour on the right. "
                     "Press or drag on it, or move the pick point with the arrow keys, to pick a "
                     "colour of the blend."),
    Row("Picture10", Picture, form, {16, 256, 25, 20})
        .tip("Start colour: click to pick it")
        .accessibleName("Start colour")
        .description("The start colour of the blend. Click it to make it the picked colour."),
    Row("Command8", Button, form, {48, 256, 25, 20}, "<<")
        .tip("Makes the picked colour the start colour")
        .accessibleName("Start from picked colour")
        .description("Makes the picked colour the start colour of the blend."),
    Row("Command14", Button, form, {80, 256, 81, 20}, "Reverse", bold)
        .tip("Swaps the start and end colours"),
    Row("Command9", Button, form, {168, 256, 25, 20}, ">>")
        .tip("Makes the picked colour the end colour")
        .accessibleName("End at picked colour")
        .description("Makes the picked colour the end colour of the blend."),
    Row("Picture11", Picture, form, {200, 256, 25, 20})
        .tip("End colour: click to pick it")
        .accessibleName("End colour")
        .description("The end colour of the blend. Click it to make it the picked colour."),
    // Styling of the text image and HTML.
    Row("Command20", Button, form, {16, 288, 97, 20}, "Bold", regular)
        .tip("Bold on or off, for the text image and the HTML"),
    // The font faces of the screen.
    Row("Combo1", SortedList, form, {128, 288, 113, 20}, nullptr, bold)
        .tip("Font face of the text image and the HTML; type any family list")
        .accessibleName("Font face")
        .description("The face of the text image and of the HTML text. Choosing one redraws the "
                     "text image."),
    Row("Command19", Button, form, {16, 312, 97, 20}, "Italic", bold)
        .tip("Italic on or off, for the text image and the HTML"),
    Row("Combo2", List, form, {128, 312, 113, 20}, nullptr, bold)
        .tip("HTML size 1 to 7; the text image is four times it in points")
        .accessibleName("HTML size")
        .description("The HTML size 1 to 7 of the HTML text; the text image is drawn at four times "
                     "it in points. Choosing one redraws the text image."),
    Row("Command13", Button, form, {16, 336, 209, 20}, "HTML Text Image Code to Clipboard", bold)
        .tip("Copies the shaded text as HTML; Shift+click copies HTML5 spans, Ctrl+click the "
             "text whole in one gradient-filled element"),
    // Opens the size panel.
    Row("Command16", Button, form, {16, 360, 209, 20}, "Shaded Image to Clipboard", bold)
        .tip("Copies a shaded picture of the blend, of a size you give"),
    // The text image in its frame, and the text.
    Row("Picture15", Picture, form, {248, 16, 209, kTextFrameHeight})
        .tip("Text image: the wheel scrolls it when it is taller")
        .accessibleName("Text image frame")
        .description("Holds the text image. When the image is taller, the scroll bar beside it "
                     "moves the image up and down."),
    // Moved up and down by VScroll3.
    Row("Picture9", PlainPicture, "Picture15", {8, 0, 193, kTextFrameHeight})
        .tip("Text image in the colours of the blend; the wheel scrolls it")
        .accessibleName("Text image")
        .description("The text drawn character by character in the colours of the blend bar. Text "
                     "Image to Clipboard copies it."),
    // Shown when the image is taller than its frame.
    Row("VScroll3", VerticalBar, form, {456, 16, 17, kTextFrameHeight})
        .hidden()
        .tip("Moves the text image up and down")
        .accessibleName("Text image position")
        .description(
            "Moves the text image up and down in its frame when it is taller than the frame."),
    Row("Command17", Button, form, {248, 208, 209, 20}, "Text Image to Clipboard", bold)
        .tip("Copies the text image as a picture"),
    Row("Text1", TextArea, form, {248, 232, 225, 97}, "Text1", &kTextBoxFont)
        .tip("The text for the text image and the HTML")
        .accessibleName("Text")
        .description("The text for the text image and the HTML text. Tab moves on to the next "
                     "control; Ctrl+Tab types a tab."),
    Row("Command11", Button, form, {248, 336, 97, 20}, "Paste Text", bold)
        .tip("Replaces the text with the clipboard's text"),
    Row("Command12", Button, form, {360, 336, 97, 20}, "Clear Text", bold)
        .tip("Empties the text and the text image"),
    Row("Command6", Button, form, {248, 360, 209, 20}, "Refresh Text Image", bold)
        .tip("Draws the text image again"),
    // The size panel of the shaded image, made after the controls it covers.
    Row("Picture13", PlainPicture, form, {8, 280, 233, 113})
        .hidden()
        .tip("Size and direction of the shaded picture"),
    Row("Text3", TextLine, "Picture13", {8, 8, 57, 19}, nullptr, regular)
        .tip("Width, 1 to 1530 pixels")
        .accessibleName("Horizontal size")
        .description("Width of the shaded image in pixels, 1 to 1530."),
    Row("Option1", Option, "Picture13", {72, 11, 73, 13}, "Horizontal", regular)
        .tip("The colours run across, left to right"),
    Row("Check1", Check, "Picture13", {160, 24, 57, 13}, "Mirror", regular)
        .tip("Mirrors the blend about the middle"),
    Row("Text2", TextLine, "Picture13", {8, 32, 57, 19}, nullptr, regular)
        .tip("Height, 1 to 1530 pixels")
        .accessibleName("Vertical size")
        .description("Height of the shaded image in pixels, 1 to 1530."),
    Row("Option2", Option, "Picture13", {72, 35, 81, 13}, "Vertical", regular)
        .tip("The colours run down, top to bottom"),
    Row("Command21", Button, "Picture13", {8, 56, 209, 20}, "Shaded Image to Clipboard", regular)
        .tip("Copies the shaded picture at this size; Shift+click copies a CSS "
             "linear-gradient that draws it"),
    Row("Command22", Button, "Picture13", {8, 80, 209, 20}, "Cancel", regular)
        .tip("Closes this panel without copying (Esc)"),
    // The surface the shaded image is drawn on.
    Row("Picture14", PlainPicture, "Picture13", {184, 8, 41, 9}).hidden().helper(),
    // Outside the drawing area, never seen. The buttons are pressed in code to run their action.
    // Rebuilds the tint strip.
    Row("Command2", Button, form, {kOutsideLeft, 0, 97, 20}, "Command2", bold).hidden().helper(),
    // Draws the blend bar.
    Row("Command15", Button, form, {kOutsideLeft, 24, 97, 20}, "Blend", bold).hidden().helper(),
    // Clears the text image.
    Row("Command7", Button, form, {kOutsideLeft, 48, 97, 20}, "Clear", bold).helper(),
    // The 7 x 7 swatch.
    Row("Picture7", Picture, form, {kOutsideLeft, 72, 9, 9}).helper(),
    // The clipboard's bitmap in a text export.
    Row("Picture8", PlainPicture, form, {kOutsideLeft, 88, 1, 1}).hidden().helper(),
    // The raw hex of the last pick; a change writes Label6.
    Row("Label1", Label, form, {kOutsideLeft, 100, 97, 15}, "Label1").helper(),
    // The drag flag of the strip and the bar: "1" or "0".
    Row("Label7", Label, form, {kOutsideLeft, 120, 97, 15}, "Label1").hidden().helper(),
    // The drag flag of the palette and the pasted image: "1" or "-1".
    Row("Label9", Label, form, {kOutsideLeft, 140, 97, 15}, "0").hidden().helper(),
    // The clipboard's text in a bitmap export.
    Row("Label8", Label, form, {kOutsideLeft, 160, 97, 15}, " Save Clipboard Data")
        .hidden()
        .helper(),
};

}  // namespace control_rows

// The window's controls, one row each.
inline constexpr auto& kControlRows = control_rows::kRows;

}  // namespace window
