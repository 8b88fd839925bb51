#include "window/hexcol_2.h"

#include "window/layout.h"

namespace window {

hexcol_2::hexcol_2(platform::Services services)
    : services(services),
      form(kClientWidth, kClientHeight),
      Picture1(form, true),
      Picture6(Picture1, false),
      Picture5(Picture6, false),
      VScroll1(form, platform::Orientation::Vertical),
      HScroll1(form, platform::Orientation::Horizontal),
      Picture4(form, true),
      Picture2(form, true),
      Picture3(form, true),
      Label6(form),
      Command3(form),
      Command1(form),
      Command5(form),
      Command4(form),
      Command10(form),
      Picture12(form, true),
      Picture10(form, true),
      Command8(form),
      Command14(form),
      Command9(form),
      Picture11(form, true),
      Command20(form),
      Combo1(form, true),
      Command19(form),
      Combo2(form, false),
      Command13(form),
      Command16(form),
      Picture15(form, true),
      Picture9(Picture15, false),
      VScroll3(form, platform::Orientation::Vertical),
      Command17(form),
      Text1(form, true),
      Command11(form),
      Command12(form),
      Command6(form),
      Picture13(form, false),
      Text3(Picture13, false),
      Option1(Picture13),
      Check1(Picture13),
      Text2(Picture13, false),
      Option2(Picture13),
      Command21(Picture13),
      Command22(Picture13),
      Picture14(Picture13, false),
      Command2(form),
      Command15(form),
      Command7(form),
      Picture7(form, true),
      Picture8(form, false),
      Label1(form),
      Label7(form),
      Label9(form),
      Label8(form) {
    buildControls();
    wireEvents();
    Form_Load();
}

void hexcol_2::wireEvents() {
    using Mouse = void (hexcol_2::*)(int, int, double, double);
    const auto mouse = [this](Mouse handler) {
        return [this, handler](int button, int shift, double x, double y) {
            (this->*handler)(button, shift, x, y);
        };
    };
    const auto run = [this](void (hexcol_2::*handler)()) {
        return [this, handler] { (this->*handler)(); };
    };

    Label1.onChange = run(&hexcol_2::Label1_Change);

    Command8.onClick = run(&hexcol_2::Command8_Click);
    Command9.onClick = run(&hexcol_2::Command9_Click);
    Command14.onClick = run(&hexcol_2::Command14_Click);
    Command15.onClick = run(&hexcol_2::Command15_Click);
    Command2.onClick = run(&hexcol_2::Command2_Click);
    Command13.onClick = run(&hexcol_2::Command13_Click);
    Command16.onClick = run(&hexcol_2::Command16_Click);
    Command21.onClick = run(&hexcol_2::Command21_Click);
    Command22.onClick = run(&hexcol_2::Command22_Click);

    Picture1.onMouseDown = mouse(&hexcol_2::Picture1_MouseDown);
    Picture1.onMouseMove = mouse(&hexcol_2::Picture1_MouseMove);
    Picture1.onMouseUp = mouse(&hexcol_2::Picture1_MouseUp);
    Picture2.onMouseDown = mouse(&hexcol_2::Picture2_MouseDown);
    Picture2.onMouseMove = mouse(&hexcol_2::Picture2_MouseMove);
    Picture2.onMouseUp = mouse(&hexcol_2::Picture2_MouseUp);
    Picture12.onMouseDown = mouse(&hexcol_2::Picture12_MouseDown);
    Picture12.onMouseMove = mouse(&hexcol_2::Picture12_MouseMove);
    Picture12.onMouseUp = mouse(&hexcol_2::Picture12_MouseUp);
    Picture5.onMouseDown = mouse(&hexcol_2::Picture5_MouseDown);
    Picture5.onMouseMove = mouse(&hexcol_2::Picture5_MouseMove);
    Picture5.onMouseUp = mouse(&hexcol_2::Picture5_MouseUp);
    Picture3.onClick = run(&hexcol_2::Picture3_Click);
    Picture10.onClick = run(&hexcol_2::Picture10_Click);
    Picture11.onClick = run(&hexcol_2::Picture11_Click);

    Command3.onClick = run(&hexcol_2::Command3_Click);
    Command5.onClick = run(&hexcol_2::Command5_Click);
    HScroll1.onChange = run(&hexcol_2::HScroll1_Change);
    HScroll1.onScroll = run(&hexcol_2::HScroll1_Scroll);
    VScroll1.onChange = run(&hexcol_2::VScroll1_Change);
    VScroll1.onScroll = run(&hexcol_2::VScroll1_Scroll);

    Combo1.onClick = run(&hexcol_2::Combo1_Click);
    Combo2.onClick = run(&hexcol_2::Combo2_Click);
    Command6.onClick = run(&hexcol_2::Command6_Click);
    Command7.onClick = run(&hexcol_2::Command7_Click);
    Command10.onClick = run(&hexcol_2::Command10_Click);
    Command11.onClick = run(&hexcol_2::Command11_Click);
    Command12.onClick = run(&hexcol_2::Command12_Click);
    Command19.onClick = run(&hexcol_2::Command19_Click);
    Command20.onClick = run(&hexcol_2::Command20_Click);
    VScroll3.onChange = run(&hexcol_2::VScroll3_Change);
    VScroll3.onScroll = run(&hexcol_2::VScroll3_Scroll);

    Command1.onClick = run(&hexcol_2::Command1_Click);
    Command4.onClick = run(&hexcol_2::Command4_Click);
    Command17.onClick = run(&hexcol_2::Command17_Click);
}

void hexcol_2::Form_Load() {
    form.move((services.screen.width() - form.frameWidth()) / 2,
              (services.screen.height() - form.frameHeight()) / 2);

    const std::vector<std::string> fonts = services.screen.fontNames();
    for (std::size_t i = 0; i < fonts.size(); ++i) {
        Combo1.addItem(fonts[i]);
        Combo1.setItemData(Combo1.newIndex(), static_cast<long>(i));
    }
    if (Combo1.listCount() > 0) Combo1.setText(Combo1.list(0));

    const std::string firstFont = fonts.empty() ? std::string() : fonts.front();
    platform::FontSpec imageFont = Picture9.drawingFont();
    imageFont.face = firstFont;
    Picture9.setDrawingFont(imageFont);

    for (std::size_t i = 0; i < kHtmlSizes.size(); ++i) {
        Combo2.addItem(kHtmlSizes[i].item);
        Combo2.setItemData(Combo2.newIndex(), kHtmlSizes[i].points);
    }
    Combo2.setText(Combo2.list(0));

    imageFont.face = firstFont;
    imageFont.italic = false;
    Picture9.setDrawingFont(imageFont);
}

}  // namespace window
