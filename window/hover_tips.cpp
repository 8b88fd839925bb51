/*
 * Gives the window's controls their tooltips from a constant table that pairs control names with
 * short texts. One method walks the table, looks each control up by its name in controls_ and
 * hands it the text. The lookup goes by string at run time, so the compiler cannot tell when a
 * name here no longer matches a control.
 */
#include "window/hexcol_2.h"

namespace window {

namespace {

// Both pointers refer to string literals, which live as long as the program, so a row owns nothing
// and frees nothing.
struct HoverTip {
    // The key given to controls_.control(), so renaming a control means changing its row too.
    const char* control;
    // Some texts repeat limits kept elsewhere: the 1 to 1530 pixels of Text3 and Text2 also stand
    // in the size panel's refusal messages, and the two must change together.
    const char* tip;
};

// What the tooltip of each control the user can see says it does, in a few words. The corner
// between the viewport's bars does nothing and says nothing.
const HoverTip kHoverTips[] = {
    {"Picture1", "Palette: press or drag to pick a colour"},
    {"Picture6", "Pasted image: wheel or Shift+wheel to move it"},
    {"Picture5", "Pasted image: press or drag to pick; wheel or Shift+wheel to move it"},
    {"VScroll1", "Moves the pasted image up and down"},
    {"HScroll1", "Moves the pasted image left and right"},
    {"Picture2", "Tints and shades of the picked colour: press or drag to pick one"},
    {"Picture3", "Picked colour: click to rebuild the tint strip from it"},
    {"Label6", "Hex code of the last colour picked"},
    {"Command3", "Shows the clipboard's picture here, to pick colours from"},
    {"Command1", "Copies the hex code RRGGBB; Shift+click copies #RRGGBB"},
    {"Command5", "Switches between the pasted image and the palette"},
    {"Command4", "Copies a 7 \u00D7 7 picture of the picked colour"},
    {"Command10", "Makes the picked colour the text image's background"},
    {"Picture12", "Blend from start to end colour: press or drag to pick from it"},
    {"Picture10", "Start colour: click to pick it"},
    {"Command8", "Makes the picked colour the start colour"},
    {"Command14", "Swaps the start and end colours"},
    {"Command9", "Makes the picked colour the end colour"},
    {"Picture11", "End colour: click to pick it"},
    {"Command20", "Bold on or off, for the text image and the HTML"},
    {"Combo1", "Font face of the text image and the HTML; type any family list"},
    {"Command19", "Italic on or off, for the text image and the HTML"},
    {"Combo2", "HTML size 1 to 7; the text image is four times it in points"},
    {"Command13", "Copies the shaded text as HTML; Shift+click copies HTML5 spans"},
    {"Command16", "Copies a shaded picture of the blend, of a size you give"},
    {"Picture15", "Text image: the wheel scrolls it when it is taller"},
    {"Picture9", "Text image in the colours of the blend; the wheel scrolls it"},
    {"VScroll3", "Moves the text image up and down"},
    {"Command17", "Copies the text image as a picture"},
    {"Text1", "The text for the text image and the HTML"},
    {"Command11", "Replaces the text with the clipboard's text"},
    {"Command12", "Empties the text and the text image"},
    {"Command6", "Draws the text image again"},
    {"Picture13", "Size and direction of the shaded picture"},
    {"Text3", "Width, 1 to 1530 pixels"},
    {"Option1", "The colours run across, left to right"},
    {"Check1", "Mirrors the blend about the middle"},
    {"Text2", "Height, 1 to 1530 pixels"},
    {"Option2", "The colours run down, top to bottom"},
    {"Command21", "Copies the shaded picture at this size"},
    {"Command22", "Closes this panel without copying (Esc)"},
};

}  // namespace

// The named controls must be in controls_ before this runs. Running it again sets the same texts.
void hexcol_2::setHoverTips() {
    for (const HoverTip& tip : kHoverTips) controls_.control(tip.control).setToolTip(tip.tip);
}

}  // namespace window
