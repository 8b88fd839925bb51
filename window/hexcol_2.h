#pragma once

#include "engine/colour.h"
#include "platform/combo_box.h"
#include "platform/command_button.h"
#include "platform/form.h"
#include "platform/label.h"
#include "platform/picture_box.h"
#include "platform/scroll_bar.h"
#include "platform/services.h"
#include "platform/text_box.h"
#include "platform/toggle_controls.h"
#include "window/long_action.h"
#include "window/shaded_html.h"
#include "window/text_image.h"

namespace window {

using engine::ColourValue;

// The main window. Its state lives in its controls: the picked colour is Picture3's background,
// the blend's start and end colours those of Picture10 and Picture11, flags and saved texts the
// captions of hidden labels. Each group of handlers is defined in a source file of its own.
class hexcol_2 {
public:
    explicit hexcol_2(platform::Services services);
    hexcol_2(const hexcol_2&) = delete;
    hexcol_2& operator=(const hexcol_2&) = delete;

    void show() { form.show(); }

    platform::Services services;

    // Declared parents first: each control is built inside the one it belongs to.
    platform::Form form;
    platform::PictureBox Picture1;  // the palette picture
    platform::PictureBox Picture6;  // hidden until Paste Image: the viewport's black backdrop
    platform::PictureBox Picture5;  // hidden until Paste Image: the pasted image, picked from
    platform::ScrollBar VScroll1;   // hidden until Paste Image: pans the pasted image up and down
    platform::ScrollBar HScroll1;   // hidden until Paste Image: pans it left and right
    platform::PictureBox Picture4;  // hidden until Paste Image: the corner between the two bars
    platform::PictureBox Picture2;
    platform::PictureBox Picture3;  // swatch: its background colour is the picked colour
    platform::Label Label6;
    platform::CommandButton Command3;
    platform::CommandButton Command1;
    platform::CommandButton Command5;  // hidden until Paste Image: "Color Bar"/"Image" switch
    platform::CommandButton Command4;
    platform::CommandButton Command10;
    platform::PictureBox Picture12;
    platform::PictureBox Picture10;
    platform::CommandButton Command8;
    platform::CommandButton Command14;
    platform::CommandButton Command9;
    platform::PictureBox Picture11;
    platform::CommandButton Command20;
    platform::ComboBox Combo1;
    platform::CommandButton Command19;
    platform::ComboBox Combo2;
    platform::CommandButton Command13;
    platform::CommandButton Command16;
    platform::PictureBox Picture15;  // the text image's frame
    platform::PictureBox Picture9;   // the text image, moved inside its frame by VScroll3
    platform::ScrollBar VScroll3;    // hidden until the text image is taller than its frame
    platform::CommandButton Command17;
    platform::TextBox Text1;
    platform::CommandButton Command11;
    platform::CommandButton Command12;
    platform::CommandButton Command6;
    platform::PictureBox Picture13;  // hidden size panel of the shaded image, and its controls:
    platform::TextBox Text3;
    platform::OptionButton Option1;
    platform::CheckBox Check1;
    platform::TextBox Text2;
    platform::OptionButton Option2;
    platform::CommandButton Command21;
    platform::CommandButton Command22;
    platform::PictureBox Picture14;  // hidden surface the shaded image is drawn on, then exported
    // Outside the drawing area, never seen. The buttons are pressed in code to run their action.
    platform::CommandButton Command2;   // rebuilds the tint strip from the picked colour
    platform::CommandButton Command15;  // draws the blend bar from the start and end colours
    platform::CommandButton Command7;   // clears the text image, inside the render
    platform::PictureBox Picture7;      // the 7 x 7 swatch, exported by "7x7 to Clipboard"
    platform::PictureBox Picture8;      // keeps the clipboard's bitmap while a text export runs
    platform::Label Label1;  // raw hex of the last pick; its change writes the hex display Label6
    platform::Label Label7;  // strip and bar drag flag: "1" while the button is down, else "0"
    platform::Label Label9;  // palette and image drag flag: "1" while down, else "-1"
    platform::Label Label8;  // keeps the clipboard's text while a bitmap export runs

    // Start-up
    void Form_Load();
    // Hex display
    void Label1_Change();
    // Blend bar
    void Command8_Click();
    void Command9_Click();
    void Command14_Click();
    void Command15_Click();
    // Tint strip
    void Command2_Click();
    // Shaded HTML
    void Command13_Click();
    // Shaded image panel
    void Command16_Click();
    void Command21_Click();
    void Command22_Click();
    // Colour picking
    void Picture1_MouseDown(int button, int shift, double x, double y);
    void Picture1_MouseMove(int button, int shift, double x, double y);
    void Picture1_MouseUp(int button, int shift, double x, double y);
    void Picture2_MouseDown(int button, int shift, double x, double y);
    void Picture2_MouseMove(int button, int shift, double x, double y);
    void Picture2_MouseUp(int button, int shift, double x, double y);
    void Picture12_MouseDown(int button, int shift, double x, double y);
    void Picture12_MouseMove(int button, int shift, double x, double y);
    void Picture12_MouseUp(int button, int shift, double x, double y);
    void Picture5_MouseDown(int button, int shift, double x, double y);
    void Picture5_MouseMove(int button, int shift, double x, double y);
    void Picture5_MouseUp(int button, int shift, double x, double y);
    void Picture3_Click();
    void Picture10_Click();
    void Picture11_Click();
    // Image viewport
    void Command3_Click();
    void Command5_Click();
    void HScroll1_Change();
    void HScroll1_Scroll();
    void VScroll1_Change();
    void VScroll1_Scroll();
    // Text image
    void Combo1_Click();
    void Combo2_Click();
    void Command6_Click();
    void Command7_Click();
    void Command10_Click();
    void Command11_Click();
    void Command12_Click();
    void Command19_Click();
    void Command20_Click();
    void VScroll3_Change();
    void VScroll3_Scroll();
    // Clipboard exports
    void Command1_Click();
    void Command4_Click();
    void Command17_Click();

private:
    void buildControls();
    void describeControls();
    void wireEvents();

    // Colour picking
    bool pickFrom(const platform::PictureBox& source, double x, double y);
    void writeRawHex(const platform::PictureBox& source, double x, double y);
    void pressOnImageSource(const platform::PictureBox& source, double x, double y);
    void dragOverImageSource(const platform::PictureBox& source, double x, double y);
    void pickFromBlendBar(double x, double y);
    void pickSwatch(const platform::PictureBox& swatch);

    // Text image (its state and free helpers: text_image.h)
    void renderTextImage();
    bool renderGoesOn();
    void switchToggle(int& number, platform::CommandButton& button, const char* onCaption,
                      const char* offCaption, bool platform::FontSpec::*style);

    // Shaded HTML (its free helpers: shaded_html.h)
    void makeShadedHtml();

    // Shaded image panel
    void closeSizePanel();
    void coverWithSizePanel(bool covered);
    bool sizePasses(platform::TextBox& box, const char* message, int& pixels);
    void drawShadedImage(int width, int height);

    TextImageToggles toggles_;
    // The two long actions, the render and the HTML run, show one hourglass between them.
    LongAction::Hourglass hourglass_{services.pointer};
    LongAction textRender_{hourglass_, services.events, services.clock,
                           [this] { return form.visible(); }};
    TextImagePass renderPass_;
    LongAction htmlRun_{hourglass_, services.events, services.clock,
                        [this] { return form.visible(); }};
};

}  // namespace window
