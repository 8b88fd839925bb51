#pragma once

#include <optional>
#include <vector>

#include "engine/colour.h"
#include "engine/shaded_html.h"
#include "platform/combo_box.h"
#include "platform/command_button.h"
#include "platform/form.h"
#include "platform/label.h"
#include "platform/picture_box.h"
#include "platform/scroll_bar.h"
#include "platform/services.h"
#include "platform/text_box.h"
#include "platform/toggle_controls.h"
#include "window/control_set.h"
#include "window/export_rule.h"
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
    // A pick from the screen still under way answers no window that is gone.
    ~hexcol_2() { services.screen.stopPickingFromScreen(); }
    hexcol_2(const hexcol_2&) = delete;
    hexcol_2& operator=(const hexcol_2&) = delete;

    void show() { form.show(); }

    platform::Services services;

    platform::Form form;

private:
    ControlSet controls_;  // made from the rows before the names below are bound to them
    ControlSet::Named named(std::string_view name) { return controls_.take(name); }

public:
    // The controls by their names, in the order of their rows, which say what each one is.
    // The colour sources, and the image viewport that covers the palette after Paste Image.
    platform::PictureBox& Picture1 = named("Picture1");
    platform::PictureBox& Picture6 = named("Picture6");
    platform::PictureBox& Picture5 = named("Picture5");
    platform::ScrollBar& VScroll1 = named("VScroll1");
    platform::ScrollBar& HScroll1 = named("HScroll1");
    platform::PictureBox& Picture4 = named("Picture4");
    platform::PictureBox& Picture2 = named("Picture2");
    platform::PictureBox& Picture3 = named("Picture3");
    platform::Label& Label6 = named("Label6");
    platform::CommandButton& Command3 = named("Command3");
    platform::CommandButton& Command1 = named("Command1");
    platform::CommandButton& Command5 = named("Command5");
    platform::CommandButton& Command4 = named("Command4");
    platform::CommandButton& Command10 = named("Command10");
    // The blend bar and its two ends.
    platform::PictureBox& Picture12 = named("Picture12");
    platform::PictureBox& Picture10 = named("Picture10");
    platform::CommandButton& Command8 = named("Command8");
    platform::CommandButton& Command14 = named("Command14");
    platform::CommandButton& Command9 = named("Command9");
    platform::PictureBox& Picture11 = named("Picture11");
    // The style of the text image and the HTML.
    platform::CommandButton& Command20 = named("Command20");
    platform::ComboBox& Combo1 = named("Combo1");
    platform::CommandButton& Command19 = named("Command19");
    platform::ComboBox& Combo2 = named("Combo2");
    platform::CommandButton& Command13 = named("Command13");
    platform::CommandButton& Command16 = named("Command16");
    // The text image in its frame, and the text it draws.
    platform::PictureBox& Picture15 = named("Picture15");
    platform::PictureBox& Picture9 = named("Picture9");
    platform::ScrollBar& VScroll3 = named("VScroll3");
    platform::CommandButton& Command17 = named("Command17");
    platform::TextBox& Text1 = named("Text1");
    platform::CommandButton& Command11 = named("Command11");
    platform::CommandButton& Command12 = named("Command12");
    platform::CommandButton& Command6 = named("Command6");
    // The hidden size panel of the shaded image, and its controls.
    platform::PictureBox& Picture13 = named("Picture13");
    platform::TextBox& Text3 = named("Text3");
    platform::OptionButton& Option1 = named("Option1");
    platform::CheckBox& Check1 = named("Check1");
    platform::TextBox& Text2 = named("Text2");
    platform::OptionButton& Option2 = named("Option2");
    platform::CommandButton& Command21 = named("Command21");
    platform::CommandButton& Command22 = named("Command22");
    platform::PictureBox& Picture14 = named("Picture14");
    // Outside the drawing area, never seen.
    platform::CommandButton& Command2 = named("Command2");
    platform::CommandButton& Command15 = named("Command15");
    platform::CommandButton& Command7 = named("Command7");
    platform::PictureBox& Picture7 = named("Picture7");
    platform::PictureBox& Picture8 = named("Picture8");
    platform::Label& Label1 = named("Label1");
    platform::Label& Label7 = named("Label7");
    platform::Label& Label9 = named("Label9");
    platform::Label& Label8 = named("Label8");

    // The same controls by the names of their rows.
    const ControlSet& controls() const { return controls_; }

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
    void Picture5_MouseWheel(int notchesDown, int notchesRight, int shift);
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
    void Picture9_MouseWheel(int notchesDown, int notchesRight, int shift);
    // Clipboard exports
    void Command1_Click();
    void Command4_Click();
    void Command17_Click();

private:
    void buildControls();
    void setUpColourSources();
    void setUpTextImage();
    void setUpSizePanel();
    void wireEvents();

    // Clipboard exports: the note at the button that was pressed, and what the export could not
    // keep of what the clipboard held.
    void sayCopied(const platform::Control& button, const std::string& copied, Lost lost);

    // Colour picking
    bool pickFrom(const platform::PictureBox& source, double x, double y);
    void writeRawHex(const platform::PictureBox& source, double x, double y);
    void pressOnImageSource(const platform::PictureBox& source, double x, double y);
    void dragOverImageSource(const platform::PictureBox& source, double x, double y);
    void pickFromBlendBar(double x, double y);
    void pickSwatch(const platform::PictureBox& swatch);
    void pickColour(ColourValue colour);
    void pickFromScreen();
    void takeFocusOffThePalette();
    void pickFromClipboardText();
    void takeScreenPick(const platform::ScreenPick& pick);

    // Text image (its state and free helpers: text_image.h)
    void renderTextImage();
    bool renderGoesOn();
    void switchToggle(int& number, platform::CommandButton& button, const char* onCaption,
                      const char* offCaption, bool platform::FontSpec::*style);

    // Shaded HTML (its free helpers: shaded_html.h)
    void makeShadedHtml(engine::HtmlForm htmlForm);
    std::optional<Lost> placeShadedHtml(std::string html, TextKind kind);

    // Shaded image panel
    void closeSizePanel();
    void coverWithSizePanel(bool covered);
    bool sizePasses(platform::TextBox& box, const char* message, int& pixels);
    void drawShadedImage(int width, int height);
    void copyShadedGradient(int width, int height);
    std::vector<ColourValue> shadedLineColours(int length) const;

    TextImageToggles toggles_;
    // The two long actions, the render and the HTML run, show one hourglass between them.
    LongAction::Hourglass hourglass_{services.pointer};
    LongAction textRender_{hourglass_, services.events, services.clock,
                           [this] { return form.visible(); }};
    TextImagePass renderPass_;
    LongAction htmlRun_{hourglass_, services.events, services.clock,
                        [this] { return form.visible(); }};
    // When the HTML run, and the run asked for during it, were asked for, counted in clipboard
    // replacements: an export placed since then was asked for later, and stays.
    unsigned long long htmlAskedAt_ = 0;
    unsigned long long htmlAgainAskedAt_ = 0;
    // The form the last click on the HTML button asked for: Shift asks for the HTML5 one.
    engine::HtmlForm htmlFormAsked_ = engine::HtmlForm::Font;
    // What the shaded image surface holds, as drawn last, and its change count just after.
    struct ShadedDrawing {
        int width, height;
        bool horizontal;
        std::vector<ColourValue> lines;
        unsigned long long changes;
        bool operator==(const ShadedDrawing&) const = default;
    };
    std::optional<ShadedDrawing> shadedDrawn_;
};

}  // namespace window
