#include "window/hexcol_2.h"

#include <functional>

#include "window/appearance.h"

namespace window {

namespace {

// A handler of the window, as the event of a control calls it.
template <typename... Arguments>
std::function<void(Arguments...)> Run(hexcol_2* window, void (hexcol_2::*handler)(Arguments...)) {
    return [window, handler](Arguments... arguments) { (window->*handler)(arguments...); };
}

}  // namespace

hexcol_2::hexcol_2(platform::Services services)
    : services(services), form(kClientWidth, kClientHeight), controls_(form, kControlRows) {
    controls_.checkEveryRowTaken();
    buildControls();
    wireEvents();
    Form_Load();
}

// The handler each event of a control runs; no other event of any control does anything.
void hexcol_2::wireEvents() {
    Label1.onChange = Run(this, &hexcol_2::Label1_Change);
    // Blend bar
    Command8.onClick = Run(this, &hexcol_2::Command8_Click);
    Command9.onClick = Run(this, &hexcol_2::Command9_Click);
    Command14.onClick = Run(this, &hexcol_2::Command14_Click);
    Command15.onClick = Run(this, &hexcol_2::Command15_Click);
    // Tint strip, shaded HTML, shaded image panel
    Command2.onClick = Run(this, &hexcol_2::Command2_Click);
    Command13.onClick = Run(this, &hexcol_2::Command13_Click);
    Command16.onClick = Run(this, &hexcol_2::Command16_Click);
    Command21.onClick = Run(this, &hexcol_2::Command21_Click);
    Command22.onClick = Run(this, &hexcol_2::Command22_Click);
    // Colour picking: the colour sources are pressed and dragged over, the swatches clicked.
    Picture1.onMouseDown = Run(this, &hexcol_2::Picture1_MouseDown);
    Picture1.onMouseMove = Run(this, &hexcol_2::Picture1_MouseMove);
    Picture1.onMouseUp = Run(this, &hexcol_2::Picture1_MouseUp);
    Picture2.onMouseDown = Run(this, &hexcol_2::Picture2_MouseDown);
    Picture2.onMouseMove = Run(this, &hexcol_2::Picture2_MouseMove);
    Picture2.onMouseUp = Run(this, &hexcol_2::Picture2_MouseUp);
    Picture12.onMouseDown = Run(this, &hexcol_2::Picture12_MouseDown);
    Picture12.onMouseMove = Run(this, &hexcol_2::Picture12_MouseMove);
    Picture12.onMouseUp = Run(this, &hexcol_2::Picture12_MouseUp);
    Picture5.onMouseDown = Run(this, &hexcol_2::Picture5_MouseDown);
    Picture5.onMouseMove = Run(this, &hexcol_2::Picture5_MouseMove);
    Picture5.onMouseUp = Run(this, &hexcol_2::Picture5_MouseUp);
    Picture3.onClick = Run(this, &hexcol_2::Picture3_Click);
    Picture10.onClick = Run(this, &hexcol_2::Picture10_Click);
    Picture11.onClick = Run(this, &hexcol_2::Picture11_Click);
    // Image viewport. The backdrop of the pasted image turns the wheel for the image, which may
    // lie anywhere inside it or not cover it.
    Command3.onClick = Run(this, &hexcol_2::Command3_Click);
    Command5.onClick = Run(this, &hexcol_2::Command5_Click);
    HScroll1.onChange = Run(this, &hexcol_2::HScroll1_Change);
    HScroll1.onScroll = Run(this, &hexcol_2::HScroll1_Scroll);
    VScroll1.onChange = Run(this, &hexcol_2::VScroll1_Change);
    VScroll1.onScroll = Run(this, &hexcol_2::VScroll1_Scroll);
    Picture5.onWheel = Run(this, &hexcol_2::Picture5_MouseWheel);
    Picture6.onWheel = Run(this, &hexcol_2::Picture5_MouseWheel);
    // Text image. Its frame turns the wheel for the image, as the backdrop does.
    Combo1.onClick = Run(this, &hexcol_2::Combo1_Click);
    Combo2.onClick = Run(this, &hexcol_2::Combo2_Click);
    Command6.onClick = Run(this, &hexcol_2::Command6_Click);
    Command7.onClick = Run(this, &hexcol_2::Command7_Click);
    Command10.onClick = Run(this, &hexcol_2::Command10_Click);
    Command11.onClick = Run(this, &hexcol_2::Command11_Click);
    Command12.onClick = Run(this, &hexcol_2::Command12_Click);
    Command19.onClick = Run(this, &hexcol_2::Command19_Click);
    Command20.onClick = Run(this, &hexcol_2::Command20_Click);
    VScroll3.onChange = Run(this, &hexcol_2::VScroll3_Change);
    VScroll3.onScroll = Run(this, &hexcol_2::VScroll3_Scroll);
    Picture9.onWheel = Run(this, &hexcol_2::Picture9_MouseWheel);
    Picture15.onWheel = Run(this, &hexcol_2::Picture9_MouseWheel);
    // Clipboard exports
    Command1.onClick = Run(this, &hexcol_2::Command1_Click);
    Command4.onClick = Run(this, &hexcol_2::Command4_Click);
    Command17.onClick = Run(this, &hexcol_2::Command17_Click);
}

void hexcol_2::Form_Load() {
    // Centres the outer frame, not the client area. A frame larger than the screen gets a negative
    // position: 1000 on a screen of 800 gives -100, so it overhangs equally on both sides.
    form.move((services.screen.width() - form.frameWidth()) / 2,
              (services.screen.height() - form.frameHeight()) / 2);

    const std::vector<std::string> fonts = services.screen.fontNames();
    for (std::size_t i = 0; i < fonts.size(); ++i) {
        Combo1.addItem(fonts[i]);
        // A sorted list may insert an item before earlier ones, so the data is set at newIndex and
        // not at i. It records the font's place in fonts: with B then A, A lands at 0 and carries
        // 1.
        Combo1.setItemData(Combo1.newIndex(), static_cast<long>(i));
    }
    // Takes the first item as listed; with no fonts the text is left alone.
    if (Combo1.listCount() > 0) Combo1.setText(Combo1.list(0));

    // The first in the screen's own order, whatever the list shows first; the face is empty when
    // there are no fonts.
    const std::string firstFont = fonts.empty() ? std::string() : fonts.front();
    // Read, changed and written back, so that the size set by setUpTextImage is kept. This needs
    // buildControls to have run.
    platform::FontSpec imageFont = Picture9.drawingFont();
    imageFont.face = firstFont;
    Picture9.setDrawingFont(imageFont);

    for (std::size_t i = 0; i < kHtmlSizes.size(); ++i) {
        Combo2.addItem(kHtmlSizes[i].item);
        // The data beside each size is the points from the same entry of kHtmlSizes.
        Combo2.setItemData(Combo2.newIndex(), kHtmlSizes[i].points);
    }
    // There is no check for an empty list as with Combo1: this relies on kHtmlSizes having at
    // least one entry.
    Combo2.setText(Combo2.list(0));

    // imageFont is still the copy from above, so this second write overrides whatever a handler
    // did to the picture's font while Combo2 was filled. The start is the first font, upright.
    imageFont.face = firstFont;
    imageFont.italic = false;
    Picture9.setDrawingFont(imageFont);
}

}  // namespace window
