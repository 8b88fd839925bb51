/*
 * Brings the main window to life in a fixed order: its controls are made by the member
 * initialisers, then given their remaining properties, then wired to their handlers, and last the
 * window is centred and its two lists are filled. The wiring is driven by tables that pair a
 * control's name with member functions. For each entry wireEvents stores a lambda in the control
 * that calls the member on this window. The lambdas capture this, so the window must stay at its
 * address, which its deleted copy operations ensure.
 */
#include "window/hexcol_2.h"

#include <stdexcept>

#include "window/appearance.h"

namespace window {

namespace {

// Selects which handler slot of a control a binding fills.
enum class Event { Click, Change, Scroll };
using enum Event;

// The control is held by name and looked up when the window is wired, so a misspelt name compiles
// and throws at start-up.
struct EventBinding {
    const char* control;
    Event event;
    void (hexcol_2::*handler)();
};

using MouseHandler = void (hexcol_2::*)(int button, int shift, double x, double y);

// All three handlers must be given, for wireEvents stores them without a null check.
struct MouseBinding {
    const char* picture;
    MouseHandler down, move, up;
};

// The handler each event of a control runs; no other event of any control does anything.
const EventBinding kEventBindings[] = {
    {"Label1", Change, &hexcol_2::Label1_Change},
    // Blend bar
    {"Command8", Click, &hexcol_2::Command8_Click},
    {"Command9", Click, &hexcol_2::Command9_Click},
    {"Command14", Click, &hexcol_2::Command14_Click},
    {"Command15", Click, &hexcol_2::Command15_Click},
    // Tint strip, shaded HTML, shaded image panel
    {"Command2", Click, &hexcol_2::Command2_Click},
    {"Command13", Click, &hexcol_2::Command13_Click},
    {"Command16", Click, &hexcol_2::Command16_Click},
    {"Command21", Click, &hexcol_2::Command21_Click},
    {"Command22", Click, &hexcol_2::Command22_Click},
    // Colour picking from the swatches
    {"Picture3", Click, &hexcol_2::Picture3_Click},
    {"Picture10", Click, &hexcol_2::Picture10_Click},
    {"Picture11", Click, &hexcol_2::Picture11_Click},
    // Image viewport
    {"Command3", Click, &hexcol_2::Command3_Click},
    {"Command5", Click, &hexcol_2::Command5_Click},
    {"HScroll1", Change, &hexcol_2::HScroll1_Change},
    {"HScroll1", Scroll, &hexcol_2::HScroll1_Scroll},
    {"VScroll1", Change, &hexcol_2::VScroll1_Change},
    {"VScroll1", Scroll, &hexcol_2::VScroll1_Scroll},
    // Text image
    {"Combo1", Click, &hexcol_2::Combo1_Click},
    {"Combo2", Click, &hexcol_2::Combo2_Click},
    {"Command6", Click, &hexcol_2::Command6_Click},
    {"Command7", Click, &hexcol_2::Command7_Click},
    {"Command10", Click, &hexcol_2::Command10_Click},
    {"Command11", Click, &hexcol_2::Command11_Click},
    {"Command12", Click, &hexcol_2::Command12_Click},
    {"Command19", Click, &hexcol_2::Command19_Click},
    {"Command20", Click, &hexcol_2::Command20_Click},
    {"VScroll3", Change, &hexcol_2::VScroll3_Change},
    {"VScroll3", Scroll, &hexcol_2::VScroll3_Scroll},
    // Clipboard exports
    {"Command1", Click, &hexcol_2::Command1_Click},
    {"Command4", Click, &hexcol_2::Command4_Click},
    {"Command17", Click, &hexcol_2::Command17_Click},
};

// The colour sources that are pressed and dragged over.
const MouseBinding kMouseBindings[] = {
    {"Picture1", &hexcol_2::Picture1_MouseDown, &hexcol_2::Picture1_MouseMove,
     &hexcol_2::Picture1_MouseUp},
    {"Picture2", &hexcol_2::Picture2_MouseDown, &hexcol_2::Picture2_MouseMove,
     &hexcol_2::Picture2_MouseUp},
    {"Picture12", &hexcol_2::Picture12_MouseDown, &hexcol_2::Picture12_MouseMove,
     &hexcol_2::Picture12_MouseUp},
    {"Picture5", &hexcol_2::Picture5_MouseDown, &hexcol_2::Picture5_MouseMove,
     &hexcol_2::Picture5_MouseUp},
};

using WheelHandler = void (hexcol_2::*)(int notchesDown, int notchesRight, int shift);

struct WheelBinding {
    const char* picture;
    WheelHandler wheel;
};

// The pictures that scroll. The backdrop of the pasted image and the frame of the text image
// turn the wheel for the picture they hold, which may lie anywhere inside them or not cover them.
const WheelBinding kWheelBindings[] = {
    {"Picture5", &hexcol_2::Picture5_MouseWheel},
    {"Picture6", &hexcol_2::Picture5_MouseWheel},
    {"Picture9", &hexcol_2::Picture9_MouseWheel},
    {"Picture15", &hexcol_2::Picture9_MouseWheel},
};

// Where the control of a binding keeps the handler of the event.
platform::Handler& HandlerOf(ControlSet& controls, const EventBinding& binding) {
    platform::Control& control = controls.control(binding.control);
    switch (binding.event) {
        case Click:
            // Each class has an onClick of its own, so the classes are tried in turn.
            if (auto* button = dynamic_cast<platform::CommandButton*>(&control))
                return button->onClick;
            if (auto* picture = dynamic_cast<platform::PictureBox*>(&control))
                return picture->onClick;
            // Whatever is left must be a combo box: a Click binding for a text box, say, makes get
            // throw while the window is being constructed.
            return controls.get<platform::ComboBox>(binding.control).onClick;
        case Change:
            if (auto* label = dynamic_cast<platform::Label*>(&control)) return label->onChange;
            return controls.get<platform::ScrollBar>(binding.control).onChange;
        case Scroll: return controls.get<platform::ScrollBar>(binding.control).onScroll;
    }
    throw std::logic_error("an event of no known kind");
}

}  // namespace

// Members are initialised in the order of their declaration: form comes before controls_, which
// builds in it, and controls_ before the references such as Picture1, which are looked up in it.
// Destruction runs the other way, so the controls go before the form.
hexcol_2::hexcol_2(platform::Services services)
    : services(services), form(kClientWidth, kClientHeight), controls_(form, kControlRows) {
    // Comes before the wiring, so setting properties here cannot run a handler of this window.
    buildControls();
    wireEvents();
    // The handlers are in place by now, so an event that a control raises while its list is filled
    // reaches them.
    Form_Load();
}

void hexcol_2::wireEvents() {
    // Assigning replaces what the slot held: of two entries for the same control and event, the
    // later one would win.
    for (const EventBinding& binding : kEventBindings)
        HandlerOf(controls_, binding) = [this, handler = binding.handler] { (this->*handler)(); };
    // The inner lambda holds its own copy of the member pointer, as the parameter is gone by the
    // time a mouse event arrives.
    const auto mouse = [this](MouseHandler handler) {
        return [this, handler](int button, int shift, double x, double y) {
            (this->*handler)(button, shift, x, y);
        };
    };
    for (const MouseBinding& binding : kMouseBindings) {
        auto& picture = controls_.get<platform::PictureBox>(binding.picture);
        picture.onMouseDown = mouse(binding.down);
        picture.onMouseMove = mouse(binding.move);
        picture.onMouseUp = mouse(binding.up);
    }
    for (const WheelBinding& binding : kWheelBindings) {
        controls_.get<platform::PictureBox>(binding.picture).onWheel =
            [this, handler = binding.wheel](int notchesDown, int notchesRight, int shift) {
                (this->*handler)(notchesDown, notchesRight, shift);
            };
    }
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
