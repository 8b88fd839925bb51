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
    platform::PictureBox Picture1;
    platform::PictureBox Picture6;
    platform::PictureBox Picture5;
    platform::ScrollBar VScroll1;
    platform::ScrollBar HScroll1;
    platform::PictureBox Picture4;
    platform::PictureBox Picture2;
    platform::PictureBox Picture3;
    platform::Label Label6;
    platform::CommandButton Command3;
    platform::CommandButton Command1;
    platform::CommandButton Command5;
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
    platform::PictureBox Picture15;
    platform::PictureBox Picture9;
    platform::ScrollBar VScroll3;
    platform::CommandButton Command17;
    platform::TextBox Text1;
    platform::CommandButton Command11;
    platform::CommandButton Command12;
    platform::CommandButton Command6;
    platform::PictureBox Picture13;
    platform::TextBox Text3;
    platform::OptionButton Option1;
    platform::CheckBox Check1;
    platform::TextBox Text2;
    platform::OptionButton Option2;
    platform::CommandButton Command21;
    platform::CommandButton Command22;
    platform::PictureBox Picture14;
    // Outside the drawing area, never seen.
    platform::CommandButton Command2;
    platform::CommandButton Command15;
    platform::CommandButton Command7;
    platform::PictureBox Picture7;
    platform::PictureBox Picture8;
    platform::Label Label1;
    platform::Label Label7;
    platform::Label Label9;
    platform::Label Label8;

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
    void wireEvents();

    // Colour picking
    bool pickFrom(const platform::PictureBox& source, double x, double y);
    void writeRawHex(const platform::PictureBox& source, double x, double y);
    void pressOnImageSource(const platform::PictureBox& source, double x, double y);
    void dragOverImageSource(const platform::PictureBox& source, double x, double y);
    void pickFromBlendBar(double x, double y);
    void pickSwatch(const platform::PictureBox& swatch);

    // Text image
    void renderTextImage();
    bool renderGoesOn();
    void applyImageFont(const std::string& face, double points);
    void switchToggle(int& number, platform::CommandButton& button, const char* onCaption,
                      const char* offCaption, bool platform::FontSpec::*style);

    // The two toggle numbers: 0 at start, on at -1, off at 0 or 1.
    int italicToggle_ = 0;
    int boldToggle_ = 0;

    // The render in progress, for the actions that run while it lets pending events through: a
    // render asked for meanwhile starts it over, "Clear Text" or closing the window ends it.
    struct TextImageRender {
        bool running = false;
        bool again = false;
        bool stopped = false;
        bool restartable = true;
        bool windowShown = false;
    };
    TextImageRender textRender_;
};

}  // namespace window
