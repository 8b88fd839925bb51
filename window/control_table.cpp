#include <initializer_list>

#include "engine/palette.h"
#include "window/appearance.h"
#include "window/hexcol_2.h"

namespace window {

namespace {

platform::Bitmap PaletteBitmap() {
    return platform::Bitmap::FromPixels(engine::kPaletteWidth, engine::kPaletteHeight,
                                        engine::PalettePicture());
}

// A helper the user never meets: neither the keyboard nor assistive technology reaches it.
void Helper(platform::Control& control) {
    control.setTabStop(false);
    control.setAccessibleHidden(true);
}

void Describe(platform::Control& control, const char* name, const char* description) {
    control.setAccessibleName(name);
    control.setAccessibleDescription(description);
}

}  // namespace

// What the rows do not say: the properties that only some controls have.
void hexcol_2::buildControls() {
    form.setCaption(kWindowCaption);
    form.setBackColor(kLightGrey);
    setUpColourSources();
    setUpTextImage();
    setUpSizePanel();
    // Tab follows reading order: the left column top to bottom, a pair of columns in it read left
    // column first (Paste Image above Color Bar, Bold above Italic), then the right column. The
    // open size panel takes the place of the controls it covers: both sizes first, then how the
    // gradient runs, then its two buttons.
    platform::SetTabOrder({&Command3,  &Command5,  &Command1,  &Command4,  &Command10, &Command8,
                           &Command14, &Command9,  &Command20, &Command19, &Combo1,    &Combo2,
                           &Command13, &Command16, &Text3,     &Text2,     &Option1,   &Option2,
                           &Check1,    &Command21, &Command22, &Command17, &Text1,     &Command11,
                           &Command12, &Command6});
    for (platform::Control* helper :
         std::initializer_list<platform::Control*>{&Command2, &Command15, &Command7, &Picture7,
                                                   &Picture8, &Label1, &Label7, &Label9, &Label8})
        Helper(*helper);
    Picture7.setBackColor(engine::kWhite);
    Picture8.setAutoSize(true);
    describeControls();
    setHoverTips();
}

void hexcol_2::setUpColourSources() {
    // The palette takes the size of its picture; the viewport's bars and corner lie in front.
    Picture1.setAutoSize(true);
    Picture1.setPicture(PaletteBitmap());
    Picture6.setBackColor(engine::kBlack);
    Picture5.setAutoSize(true);
    VScroll1.setSmallChange(25);
    VScroll1.setLargeChange(100);
    HScroll1.setMin(-16);
    HScroll1.setSmallChange(25);
    HScroll1.setLargeChange(100);
    Picture4.setBackColor(kLightGrey);
    Picture4.setAccessibleHidden(true);  // a plain corner, nothing to announce
    VScroll1.bringToFront();
    HScroll1.bringToFront();
    Picture4.bringToFront();

    // The tint strip and the blend bar keep one image pixel per column.
    Picture2.setUserScale(kTintScaleWidth, kStripScaleHeight, kTintScaleWidth, kStripScaleHeight);
    Picture2.setBackColor(engine::kWhite);
    Picture12.setUserScale(kBlendScaleWidth, kStripScaleHeight, kBlendScaleWidth + 1,
                           kStripScaleHeight);
    Picture12.setBackColor(engine::kWhite);
    for (platform::PictureBox* swatch : {&Picture3, &Picture10, &Picture11})
        swatch->setBackColor(engine::kWhite);
    Label6.setCentred(true);
    Label6.setBackColor(kRed);
}

void hexcol_2::setUpTextImage() {
    Combo1.setBackColor(engine::kWhite);
    Combo2.setBackColor(engine::kWhite);
    Picture15.setBackColor(engine::kBlack);
    Picture9.setBackColor(engine::kBlack);
    Picture9.setForeColor(kRed);
    Picture9.setDrawingFont({"", kStartImagePoints, false, false});
    VScroll3.setMin(0);
    VScroll3.setSmallChange(10);
    VScroll3.setLargeChange(100);
}

// The size panel of the shaded image lies in front of the controls it covers.
void hexcol_2::setUpSizePanel() {
    Picture13.setBackColor(kLightGrey);
    Option1.setBackColor(kLightGrey);
    Option1.setSelected(true);
    Check1.setBackColor(kLightGrey);
    Option2.setBackColor(kLightGrey);
    Command22.setCancel(true);
    Picture14.setBackColor(kRed);
    Helper(Picture14);
    Picture13.bringToFront();
}

// What assistive technology announces for the pictures and boxes, which have no caption of
// their own, and for the two arrow buttons, whose captions say nothing when read out.
void hexcol_2::describeControls() {
    Describe(Picture1, "Palette",
             "Every hue across, lighter towards the top and darker towards the bottom. Press or "
             "drag on it to pick the colour under the pointer.");
    Describe(Picture5, "Pasted image",
             "The image from Paste Image. Press or drag on it to pick the colour under the "
             "pointer.");
    Describe(Picture2, "Tint strip",
             "Lighter tints of the picked colour on the left, darker shades on the right. Press "
             "or drag on it to pick one; the strip stays as it is.");
    Describe(Picture3, "Picked colour",
             "The picked colour, its hex code shown beside it. Click it to rebuild the tint "
             "strip from it.");
    Label6.setAccessibleDescription("Hex code RRGGBB of the picked colour.");
    Describe(Picture12, "Blend bar",
             "The blend from the start colour on the left to the end colour on the right. Press "
             "or drag on it to pick a colour of the blend.");
    Describe(Picture10, "Start colour",
             "The start colour of the blend. Click it to make it the picked colour.");
    Describe(Picture11, "End colour",
             "The end colour of the blend. Click it to make it the picked colour.");
    Describe(Command8, "Start from picked colour",
             "Makes the picked colour the start colour of the blend.");
    Describe(Command9, "End at picked colour",
             "Makes the picked colour the end colour of the blend.");
    Describe(Combo1, "Font face",
             "The face of the text image and of the HTML text. Choosing one redraws the text "
             "image.");
    Describe(Combo2, "HTML size",
             "The HTML size 1 to 7 of the HTML text; the text image is drawn at four times it in "
             "points. Choosing one redraws the text image.");
    Describe(Picture15, "Text image frame",
             "Holds the text image. When the image is taller, the scroll bar beside it moves the "
             "image up and down.");
    Describe(Picture9, "Text image",
             "The text drawn character by character in the colours of the blend bar. Text Image "
             "to Clipboard copies it.");
    Describe(VScroll3, "Text image position",
             "Moves the text image up and down in its frame when it is taller than the frame.");
    Describe(VScroll1, "Pasted image up and down", "Moves the pasted image up and down.");
    Describe(HScroll1, "Pasted image across", "Moves the pasted image left and right.");
    Describe(Text1, "Text",
             "The text for the text image and the HTML text. Tab moves on to the next control; "
             "Ctrl+Tab types a tab.");
    Describe(Text3, "Horizontal size", "Width of the shaded image in pixels, 1 to 1530.");
    Describe(Text2, "Vertical size", "Height of the shaded image in pixels, 1 to 1530.");
}

}  // namespace window
