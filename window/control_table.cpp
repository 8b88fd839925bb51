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

}  // namespace

// What the rows do not say: the properties that only some controls have, and the tab order.
void hexcol_2::buildControls() {
    form.setCaption(kWindowCaption);
    form.setBackColor(kLightGrey);
    setUpColourSources();
    setUpTextImage();
    setUpSizePanel();
    // Tab follows reading order: the left column top to bottom (the palette, or the pasted image
    // over it, first), a pair of columns in it read left column first (Paste Image above Color
    // Bar, Bold above Italic), then the right column. The
    // open size panel takes the place of the controls it covers: both sizes first, then how the
    // gradient runs, then its two buttons.
    platform::SetTabOrder({&Picture1,  &Picture5,  &Picture2,  &Command3,  &Command5,  &Command1,
                           &Command4,  &Command10, &Picture12, &Command8,  &Command14, &Command9,
                           &Command20, &Command19, &Combo1,    &Combo2,    &Command13, &Command16,
                           &Text3,     &Text2,     &Option1,   &Option2,   &Check1,    &Command21,
                           &Command22, &Command17, &Text1,     &Command11, &Command12, &Command6});
    // The focus starts on the first button; the colour sources before it take the arrow keys.
    Command3.setFocus();
    Picture7.setBackColor(engine::kWhite);
    Picture8.setAutoSize(true);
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
    VScroll1.bringToFront();
    HScroll1.bringToFront();
    Picture4.bringToFront();

    // The tint strip and the blend bar keep one image pixel per column.
    Picture2.setUserScale(kTintScaleWidth, kStripScaleHeight, kTintScaleWidth, kStripScaleHeight);
    Picture2.setBackColor(engine::kWhite);
    Picture12.setUserScale(kBlendScaleWidth, kStripScaleHeight, kBlendScaleWidth + 1,
                           kStripScaleHeight);
    Picture12.setBackColor(engine::kWhite);
    // Every colour source picks by keyboard too: the arrow keys move a pick point and press there.
    for (platform::PictureBox* source : {&Picture1, &Picture5, &Picture2, &Picture12})
        source->setKeyboardPicking(true);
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
    Picture13.bringToFront();
}

}  // namespace window
