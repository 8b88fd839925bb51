#include <initializer_list>

#include "engine/palette.h"
#include "window/hexcol_2.h"
#include "window/layout.h"

namespace window {

namespace {

platform::Bitmap PaletteBitmap() {
    return platform::Bitmap::FromPixels(engine::kPaletteWidth, engine::kPaletteHeight,
                                        engine::PalettePicture());
}

void Place(platform::Control& control, int x, int y, int w, int h) {
    control.setGeometry(x, y, w, h);
}

void Button(platform::CommandButton& button, const char* caption, int x, int y, int w, int h,
            const platform::FontSpec& font = kBoldControlFont) {
    button.setCaption(caption);
    button.setFont(font);
    Place(button, x, y, w, h);
}

void Swatch(platform::PictureBox& picture, int x, int y, int w, int h, ColourValue colour) {
    Place(picture, x, y, w, h);
    picture.setBackColor(colour);
}

// An option button or check box of the size panel.
template <typename Toggle>
void PanelToggle(Toggle& toggle, const char* caption, int x, int y, int w, int h) {
    toggle.setCaption(caption);
    toggle.setFont(kRegularControlFont);
    toggle.setBackColor(kLightGrey);
    Place(toggle, x, y, w, h);
}

// A helper the user never meets: neither the keyboard nor assistive technology reaches it.
void Helper(platform::Control& control) {
    control.setTabStop(false);
    control.setAccessibleHidden(true);
}

void HiddenLabel(platform::Label& label, const char* caption, int y, bool hidden) {
    label.setCaption(caption);
    Place(label, kOutsideLeft, y, 97, 15);
    label.setVisible(!hidden);
    Helper(label);
}

void Describe(platform::Control& control, const char* name, const char* description) {
    control.setAccessibleName(name);
    control.setAccessibleDescription(description);
}

}  // namespace

void hexcol_2::buildControls() {
    form.setCaption(kWindowCaption);
    form.setBackColor(kLightGrey);

    // The colour sources and the image viewport that can cover the palette.
    Picture1.setAutoSize(true);
    Picture1.move(16, 16);
    Picture1.setPicture(PaletteBitmap());
    Picture6.setGeometry(0, 0, 209, 81);
    Picture6.setBackColor(engine::kBlack);
    Picture6.setVisible(false);
    Picture5.setAutoSize(true);
    Picture5.setGeometry(16, 0, 73, 49);
    Picture5.setVisible(false);
    Place(VScroll1, 16, 16, 17, 65);
    VScroll1.setSmallChange(25);
    VScroll1.setLargeChange(100);
    VScroll1.setVisible(false);
    Place(HScroll1, 32, 80, 196, 17);
    HScroll1.setMin(-16);
    HScroll1.setSmallChange(25);
    HScroll1.setLargeChange(100);
    HScroll1.setVisible(false);
    Swatch(Picture4, 16, 80, 17, 17, kLightGrey);
    Picture4.setVisible(false);
    Picture4.setAccessibleHidden(true);  // a plain corner, nothing to announce
    VScroll1.bringToFront();
    HScroll1.bringToFront();
    Picture4.bringToFront();

    Place(Picture2, 16, 104, 209, 17);
    Picture2.setUserScale(kTintScaleWidth, kStripScaleHeight, kTintScaleWidth, kStripScaleHeight);
    Picture2.setBackColor(engine::kWhite);

    Swatch(Picture3, 16, 128, 97, 20, engine::kWhite);
    Label6.setCaption("");
    Label6.setCentred(true);
    Label6.setBackColor(kRed);
    Place(Label6, 128, 136, 97, 15);

    Button(Command3, "Paste Image", 16, 152, 97, 20);
    Button(Command1, "Hex to Clipboard", 128, 152, 97, 20);
    Button(Command5, "Color Bar", 16, 176, 97, 20);
    Command5.setVisible(false);
    Button(Command4, "7x7 to Clipboard", 128, 176, 97, 20);
    Button(Command10, "Set Text Image Background Color", 16, 208, 209, 20);

    // The blend bar: 256 columns, 0 to 255 across.
    Place(Picture12, 16, 232, 209, 17);
    Picture12.setUserScale(kBlendScaleWidth, kStripScaleHeight, kBlendScaleWidth + 1,
                           kStripScaleHeight);
    Picture12.setBackColor(engine::kWhite);
    Swatch(Picture10, 16, 256, 25, 20, engine::kWhite);
    Command8.setCaption("<<");
    Place(Command8, 48, 256, 25, 20);
    Button(Command14, "Reverse", 80, 256, 81, 20);
    Command9.setCaption(">>");
    Place(Command9, 168, 256, 25, 20);
    Swatch(Picture11, 200, 256, 25, 20, engine::kWhite);

    // Styling of the text image and HTML.
    Button(Command20, "Bold", 16, 288, 97, 20, kRegularControlFont);
    Combo1.setFont(kBoldControlFont);
    Combo1.setBackColor(engine::kWhite);
    Place(Combo1, 128, 288, 113, 20);
    Button(Command19, "Italic", 16, 312, 97, 20);
    Combo2.setFont(kBoldControlFont);
    Combo2.setBackColor(engine::kWhite);
    Place(Combo2, 128, 312, 113, 20);
    Button(Command13, "HTML Text Image Code to Clipboard", 16, 336, 209, 20);
    Button(Command16, "Shaded Image to Clipboard", 16, 360, 209, 20);

    // The text image in its frame.
    Swatch(Picture15, 248, 16, 209, kTextFrameHeight, engine::kBlack);
    Place(Picture9, 8, 0, 193, kTextFrameHeight);
    Picture9.setBackColor(engine::kBlack);
    Picture9.setForeColor(kRed);
    Picture9.setDrawingFont({"", kStartImagePoints, false, false});
    Place(VScroll3, 456, 16, 17, kTextFrameHeight);
    VScroll3.setMin(0);
    VScroll3.setSmallChange(10);
    VScroll3.setLargeChange(100);
    VScroll3.setVisible(false);
    Button(Command17, "Text Image to Clipboard", 248, 208, 209, 20);
    Text1.setFont(kTextBoxFont);
    Place(Text1, 248, 232, 225, 97);
    Text1.setText("Text1");
    Button(Command11, "Paste Text", 248, 336, 97, 20);
    Button(Command12, "Clear Text", 360, 336, 97, 20);
    Button(Command6, "Refresh Text Image", 248, 360, 209, 20);

    // The size panel of the shaded image, in front of the controls it covers.
    Swatch(Picture13, 8, 280, 233, 113, kLightGrey);
    Text3.setFont(kRegularControlFont);
    Place(Text3, 8, 8, 57, 19);
    PanelToggle(Option1, "Horizontal", 72, 11, 73, 13);
    Option1.setSelected(true);
    PanelToggle(Check1, "Mirror", 160, 24, 57, 13);
    Text2.setFont(kRegularControlFont);
    Place(Text2, 8, 32, 57, 19);
    PanelToggle(Option2, "Vertical", 72, 35, 81, 13);
    Button(Command21, "Shaded Image to Clipboard", 8, 56, 209, 20, kRegularControlFont);
    Button(Command22, "Cancel", 8, 80, 209, 20, kRegularControlFont);
    Command22.setCancel(true);
    // Both sizes first, then how the gradient runs, then the two buttons.
    platform::SetTabOrder({&Text3, &Text2, &Option1, &Option2, &Check1, &Command21, &Command22});
    Place(Picture14, 184, 8, 41, 9);
    Picture14.setBackColor(kRed);
    Picture14.setVisible(false);
    Helper(Picture14);
    Picture13.setVisible(false);
    Picture13.bringToFront();

    // Controls outside the drawing area.
    Button(Command2, "Command2", kOutsideLeft, 0, 97, 20);
    Command2.setVisible(false);
    Button(Command15, "Blend", kOutsideLeft, 24, 97, 20);
    Command15.setVisible(false);
    Button(Command7, "Clear", kOutsideLeft, 48, 97, 20);
    Swatch(Picture7, kOutsideLeft, 72, 9, 9, engine::kWhite);
    Picture8.setAutoSize(true);
    Place(Picture8, kOutsideLeft, 88, 1, 1);
    Picture8.setVisible(false);
    for (platform::Control* helper : std::initializer_list<platform::Control*>{
             &Command2, &Command15, &Command7, &Picture7, &Picture8})
        Helper(*helper);
    HiddenLabel(Label1, "Label1", 100, false);
    HiddenLabel(Label7, "Label1", 120, true);
    HiddenLabel(Label9, "0", 140, true);
    HiddenLabel(Label8, " Save Clipboard Data", 160, true);

    describeControls();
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
