#include <QAbstractButton>
#include <QWidget>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/palette.h"
#include "platform/colour_conversion.h"
#include "window/appearance.h"
#include "window_fixture.h"

namespace window_test {
namespace {

using Startup = WindowTest;

// What a control shows as its caption: a text box its text.
std::string CaptionOf(const platform::Control& control) {
    // The platform's own kinds are tried first and answer through their own accessors. Whatever is
    // left counts as captioned only if its Qt widget is some kind of button.
    if (auto* label = dynamic_cast<const platform::Label*>(&control)) return label->caption();
    if (auto* button = dynamic_cast<const platform::CommandButton*>(&control))
        return button->caption();
    if (auto* text = dynamic_cast<const platform::TextBox*>(&control)) return text->text();
    if (auto* toggle = qobject_cast<const QAbstractButton*>(control.widget()))
        return toggle->text().toStdString();
    // A row that gives a caption to a control of another kind then fails with this text in the
    // message, instead of being passed over.
    return "(no caption)";
}

TEST_F(Startup, WindowHasItsCaptionFixedSizeAndBackground) {
    QWidget* form = window->form.widget();
    EXPECT_EQ(form->windowTitle().toStdString(), "Huevane...");
    EXPECT_EQ(form->size(), QSize(490, 392));
    // Qt has no separate flag for a fixed size: equal minimum and maximum sizes are what keep the
    // user from resizing the window.
    EXPECT_EQ(form->minimumSize(), form->maximumSize());
    EXPECT_EQ(form->palette().color(QPalette::Window), QColor(0xC0, 0xC0, 0xC0));
}

TEST_F(Startup, WindowIsCentredOnTheScreen) {
    // The frame's width is used here, not the 490 of the form. With a frame 490 wide, for example,
    // left would be (1280 - 490) / 2 = 395; an odd remainder is rounded towards zero.
    EXPECT_EQ(window->form.left(), (1280 - window->form.frameWidth()) / 2);
    EXPECT_EQ(window->form.top(), (1024 - window->form.frameHeight()) / 2);
}

TEST_F(Startup, ColoursCaptionsAndFlagsStartAsTheyShould) {
    for (auto* swatch : {&window->Picture3, &window->Picture10, &window->Picture11})
        EXPECT_EQ(swatch->backColor(), engine::kWhite);
    // Both strips must be white along the whole of row 7. ASSERT stops at the first wrong column,
    // and the message gives that column.
    for (auto* strip : {&window->Picture2, &window->Picture12}) {
        for (double x = 0; x < strip->scaleWidth(); x += 1)
            ASSERT_EQ(strip->point(x, 7), engine::kWhite) << x;
    }
    EXPECT_EQ(window->Label6.caption(), "");
    EXPECT_EQ(window->Label1.caption(), "Label1");
    // Label7 does start with the text "Label1", the same as the label above.
    EXPECT_EQ(window->Label7.caption(), "Label1");
    EXPECT_EQ(window->Label9.caption(), "0");
    // The leading space belongs to the caption.
    EXPECT_EQ(window->Label8.caption(), " Save Clipboard Data");
    EXPECT_EQ(window->Text1.text(), "Text1");
    EXPECT_EQ(window->Label6.widget()->palette().color(QPalette::Window), QColor(255, 0, 0));
    EXPECT_EQ(window->Picture15.backColor(), engine::kBlack);
    EXPECT_EQ(window->Picture13.backColor(), window::kLightGrey);
    EXPECT_EQ(window->Picture14.backColor(), window::kRed);
    EXPECT_TRUE(window->Option1.selected());
    EXPECT_FALSE(window->Option2.selected());
    EXPECT_FALSE(window->Check1.checked());
    EXPECT_EQ(window->Text2.text(), "");
    EXPECT_EQ(window->Text3.text(), "");
}

TEST_F(Startup, HiddenControlsAreHiddenAndAuxiliaryOnesLieOutside) {
    const platform::Control* hidden[] = {&window->VScroll1, &window->HScroll1,  &window->Picture4,
                                         &window->Picture6, &window->Picture5,  &window->Command5,
                                         &window->VScroll3, &window->Picture13, &window->Picture14,
                                         &window->Command2, &window->Command15, &window->Picture8,
                                         &window->Label7,   &window->Label9,    &window->Label8};
    // A failure prints the Qt class of the widget, which several entries can share, so the
    // position in the list may be needed to tell which control it was.
    for (const platform::Control* control : hidden)
        EXPECT_FALSE(control->visible()) << control->widget()->metaObject()->className();
    const platform::Control* outside[] = {&window->Command2, &window->Command15, &window->Command7,
                                          &window->Picture7, &window->Picture8,  &window->Label1,
                                          &window->Label7,   &window->Label9,    &window->Label8};
    // Beyond one edge is enough, as the form is fixed at 490 by 392. Command7, Picture7 and Label1
    // are in this list but not in the hidden one, so for them only the place is checked.
    for (const platform::Control* control : outside)
        EXPECT_TRUE(control->left() >= 490 || control->top() >= 392);
    EXPECT_EQ(window->Picture7.scaleWidthPixels(), 7);
    EXPECT_EQ(window->Picture7.scaleHeightPixels(), 7);
}

// The benchmarks build their bare window from the rows, so each row must say how its control
// stands once the window has started, whatever start-up did after the rows were applied.
TEST_F(Startup, EachControlRowIsItsControlAsStarted) {
    const window::ControlSet& controls = window->controls();
    for (const window::ControlRow& row : window::kControlRows) {
        const platform::Control& control = controls.control(row.name);
        // The string_view makes this a comparison of characters; two plain char pointers would be
        // compared by address.
        if (row.container == std::string_view(window::kFormName)) {
            EXPECT_EQ(control.widget()->parentWidget(), window->form.clientWidget()) << row.name;
        } else {
            // Its place lies in its container's drawing area: another container would hide it.
            const auto& container =
                dynamic_cast<const platform::PictureBox&>(controls.control(row.container));
            EXPECT_EQ(control.widget()->parentWidget(), container.clientWidget()) << row.name;
            // Only the top left corner has to lie inside the container. A control may reach past
            // the right or bottom edge, where Qt clips it.
            EXPECT_LT(row.bounds.left, container.scaleWidthPixels()) << row.name;
            EXPECT_LT(row.bounds.top, container.scaleHeightPixels()) << row.name;
        }
        EXPECT_EQ(std::tuple(control.left(), control.top(), control.width(), control.height()),
                  std::tuple(row.bounds.left, row.bounds.top, row.bounds.width, row.bounds.height))
            << row.name;
        EXPECT_EQ(control.visible(), row.visibility == window::Visibility::Shown) << row.name;
        // A row without a caption or a font makes no statement about it, so the control's own is
        // not compared.
        if (row.caption) {
            EXPECT_EQ(CaptionOf(control), row.caption) << row.name;
        }
        if (row.font) {
            EXPECT_EQ(control.font(), *row.font) << row.name;
        }
        // For the three texts below, an entry missing from the row means an empty text, so a
        // control that has one its row does not mention fails. The fallback to "" also keeps a
        // null pointer out of the string comparison.
        const window::Described& described = row.described;
        EXPECT_EQ(control.toolTip(), described.tip ? described.tip : "") << row.name;
        EXPECT_EQ(control.widget()->accessibleName().toStdString(),
                  described.accessibleName ? described.accessibleName : "")
            << row.name;
        EXPECT_EQ(control.widget()->accessibleDescription().toStdString(),
                  described.description ? described.description : "")
            << row.name;
        // Being hidden from accessibility must match in both directions, while the tab stop is
        // checked one way only: a helper must not have one, and other controls may or may not.
        const bool helper = described.reach == window::Reach::Helper;
        EXPECT_EQ(control.accessibleHidden(), helper) << row.name;
        if (helper) {
            EXPECT_FALSE(control.tabStop()) << row.name;
        }
    }
}

// The window's names take their controls in the order of the rows, so a name cannot stand for
// another row's control: a misspelt name, two names swapped or a row no name takes is refused.
TEST(ControlSet, NamesTakenOutOfTheOrderOfTheRowsAreRefused) {
    // The order of these two rows is what the cases below are measured against.
    const window::ControlRow rows[] = {
        {"First", window::ControlKind::Label, window::kFormName, {0, 0, 20, 10}},
        {"Second", window::ControlKind::Label, window::kFormName, {0, 20, 20, 10}},
    };
    platform::Form form(100, 100);
    const struct {
        const char* name;
        std::vector<const char*> taken;
    } cases[] = {
        {"a misspelt name", {"First", "Secnd"}},
        {"two names swapped", {"Second", "First"}},
        {"a row no name takes", {"First"}},
        {"a name taken twice", {"First", "First", "Second"}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        // Each case needs a fresh set, because the set keeps track of the names taken so far.
        window::ControlSet controls(form, rows);
        // The exception may come from either call. Taking "First" alone is in order, as the end of
        // this test shows, so that case can only be refused by checkEveryRowTaken.
        EXPECT_THROW(
            {
                for (const char* name : row.taken) controls.take(name);
                controls.checkEveryRowTaken();
            },
            std::logic_error);
    }
    window::ControlSet controls(form, rows);
    platform::Label& first = controls.take("First");
    platform::Label& second = controls.take("Second");
    EXPECT_NO_THROW(controls.checkEveryRowTaken());
    // The addresses are compared, so take and control must hand out the very same object for a
    // name.
    EXPECT_EQ(&first, &controls.control("First"));
    EXPECT_EQ(&second, &controls.control("Second"));
}

// A name the rows do not have, or a control taken as another kind than its row makes, stops the
// window from starting rather than binding a control to the wrong one.
TEST(ControlSet, NamesAndKindsThatNoRowHasAreRefused) {
    // "Inside" names the row before it as its container, so its bounds count from the corner of
    // "Frame".
    const window::ControlRow rows[] = {
        {"Frame", window::ControlKind::Picture, window::kFormName, {0, 0, 50, 50}},
        {"Inside", window::ControlKind::Label, "Frame", {1, 1, 20, 10}, "caption"},
    };
    platform::Form form(100, 100);
    window::ControlSet controls(form, rows);
    EXPECT_EQ(controls.get<platform::Label>("Inside").caption(), "caption");
    EXPECT_THROW(controls.control("Outside"), std::logic_error);
    // The name exists here, but its row makes a Label, so asking for a CommandButton must throw
    // rather than give a wrongly typed reference.
    EXPECT_THROW(controls.get<platform::CommandButton>("Inside"), std::logic_error);
    const window::ControlRow strayRows[] = {
        {"Stray", window::ControlKind::Label, "Nowhere", {1, 1, 20, 10}},
    };
    // This refusal has to come from the constructor: the container is neither the form nor a row,
    // so the control would have no parent to be made in.
    EXPECT_THROW(window::ControlSet(form, strayRows), std::logic_error);
}

TEST_F(Startup, CaptionsAndFontsAreThoseOfTheLayout) {
    const window::hexcol_2& w = *window;
    // The button is held by reference, so each row reads the live control when it is checked.
    struct Row {
        const platform::CommandButton& button;
        const char* caption;
        bool bold;
    };
    const Row rows[] = {
        {w.Command3, "Paste Image", true},
        {w.Command1, "Hex to Clipboard", true},
        {w.Command5, "Color Bar", true},
        {w.Command4, "7x7 to Clipboard", true},
        {w.Command10, "Set Text Image Background Color", true},
        {w.Command14, "Reverse", true},
        {w.Command20, "Bold", false},
        {w.Command19, "Italic", true},
        {w.Command13, "HTML Text Image Code to Clipboard", true},
        {w.Command16, "Shaded Image to Clipboard", true},
        {w.Command17, "Text Image to Clipboard", true},
        {w.Command11, "Paste Text", true},
        {w.Command12, "Clear Text", true},
        {w.Command6, "Refresh Text Image", true},
        {w.Command21, "Shaded Image to Clipboard", false},
        {w.Command22, "Cancel", false},
        {w.Command2, "Command2", true},
        {w.Command15, "Blend", true},
        {w.Command7, "Clear", true},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(row.button.caption(), row.caption);
        EXPECT_EQ(row.button.font().bold, row.bold) << row.caption;
        EXPECT_DOUBLE_EQ(row.button.font().points, 8.25) << row.caption;
    }
    // These two are held to their captions alone; the font checks and the fit check below run over
    // the table.
    EXPECT_EQ(w.Command8.caption(), "<<");
    EXPECT_EQ(w.Command9.caption(), ">>");
    EXPECT_EQ(w.Text1.font(), (platform::FontSpec{"MS Sans Serif", 9.75, true, false}));
    // Every caption fits its button in the face the classic dialog face maps to.
    for (const Row& row : rows) {
        // Measured in the Qt font the widget really uses on this machine, not in the face that
        // FontSpec names.
        const QFontMetrics metrics(row.button.widget()->font());
        // Four pixels are kept free, so a button 100 wide may have a caption of at most 96.
        EXPECT_LE(metrics.horizontalAdvance(QString::fromStdString(row.caption)),
                  row.button.width() - 4)
            << row.caption;
    }
}

TEST_F(Startup, FaceBoxShowsTheFirstSortedFontWhileTheImageUsesFontZero) {
    const window::hexcol_2& w = *window;
    ASSERT_EQ(w.Combo1.listCount(), static_cast<int>(screen.fonts.size()));
    // The box shows a name while nothing is selected: listIndex is -1, so the text alone does not
    // tell which font is in use.
    EXPECT_EQ(w.Combo1.text(), "DejaVu Sans");
    EXPECT_EQ(w.Combo1.listIndex(), -1);
    for (int i = 0; i < w.Combo1.listCount(); ++i) {
        // The item data is the font's position in the screen's own unsorted list. "DejaVu Sans"
        // comes first here but carries 1, as it stands second in FixedScreen. The at call throws
        // if the data is out of range.
        EXPECT_EQ(w.Combo1.list(i), screen.fonts.at(w.Combo1.itemData(i)));
        if (i > 0) {
            // Strictly less, so a name listed twice would fail as well.
            EXPECT_LT(w.Combo1.list(i - 1), w.Combo1.list(i));
        }
    }
    EXPECT_EQ(w.Picture9.drawingFont(),
              (platform::FontSpec{"Liberation Serif", window::kStartImagePoints, false, false}));
}

TEST_F(Startup, SizeBoxHoldsTheSevenSizesWithNoneSelected) {
    const window::hexcol_2& w = *window;
    EXPECT_EQ(w.Combo2.text(), "1. XX-Small");
    EXPECT_EQ(w.Combo2.listIndex(), -1);
    // The second number is the size in points that the item data must carry: 4 for the first entry
    // and 4 more for each one after it.
    const std::pair<const char*, long> items[] = {
        {"1. XX-Small", 4}, {"2. X-Small", 8},  {"3. Small", 12},    {"4. Medium", 16},
        {"5. Large", 20},   {"6. X-Large", 24}, {"7. XX-Large", 28},
    };
    ASSERT_EQ(w.Combo2.listCount(), 7);
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(w.Combo2.list(i), items[i].first);
        EXPECT_EQ(w.Combo2.itemData(i), items[i].second);
    }
}

TEST_F(Startup, TextImageIsBlankBlackAndFrameHigh) {
    const platform::PictureBox& image = window->Picture9;
    EXPECT_EQ(image.scaleWidthPixels(), 193);
    EXPECT_EQ(image.scaleHeightPixels(), 185);
    EXPECT_EQ(image.top(), 0);
    EXPECT_EQ(image.foreColor(), window::kRed);
    // A coarse grid of 9 rows by 12 columns. The last row, 8 * 23 = 184, is the bottom row of the
    // picture.
    for (int y = 0; y < 185; y += 23)
        for (int x = 0; x < 193; x += 17) ASSERT_EQ(image.point(x, y), engine::kBlack);
}

TEST_F(Startup, PalettePictureIsShownOnePixelPerPixel) {
    const platform::PictureBox& palette = window->Picture1;
    EXPECT_EQ(palette.scaleWidthPixels(), engine::kPaletteWidth);
    EXPECT_EQ(palette.scaleHeightPixels(), engine::kPaletteHeight);
    for (int y = 0; y < engine::kPaletteHeight; y += 13)
        for (int x = 0; x < engine::kPaletteWidth; x += 11)
            ASSERT_EQ(palette.point(x, y), engine::PalettePixel(x, y)) << x << "," << y;
    // Grabbing paints the widget, so this checks what appears on the screen and not just the
    // stored picture. The same coordinates on both sides show that nothing is scaled.
    const QImage shown = palette.clientWidget()->grab().toImage();
    EXPECT_EQ(platform::FromQRgb(shown.pixel(100, 40)), engine::PalettePixel(100, 40));
}

TEST_F(Startup, SizePanelAndViewportLieInFrontOfWhatTheyCover) {
    QWidget* form = window->form.widget();
    // The panel is hidden at start and childAt passes over hidden widgets, so it must be shown
    // before its place in the stack can be seen.
    window->Picture13.setVisible(true);
    const platform::Control* coveredControls[] = {&window->Command20, &window->Combo1,
                                                  &window->Command19, &window->Command13};
    for (const platform::Control* covered : coveredControls) {
        // The point lies 5 pixels in from the control's top left corner, not in its middle.
        const QPoint centre(covered->left() + 5, covered->top() + 5);
        // Either the panel or something on it may lie at the point. isAncestorOf is false for the
        // widget itself, hence the second comparison.
        EXPECT_TRUE(window->Picture13.widget()->isAncestorOf(form->childAt(centre)) ||
                    form->childAt(centre) == window->Picture13.widget());
    }
    window->VScroll1.setVisible(true);
    EXPECT_EQ(form->childAt(QPoint(20, 30)), window->VScroll1.widget());
}

TEST_F(Startup, HexDisplayFollowsThePickedColourWhenItsTriggerChanges) {
    window->Picture3.setBackColor(engine::MakeColour(18, 52, 86));
    // The changed caption of Label1 is the trigger. 18, 52 and 86 are 12, 34 and 56 in hex; the
    // raw form has them in reverse, "563412", while Label6 shows "123456".
    window->Label1.setCaption(engine::ToRawHex(window->Picture3.backColor()));
    EXPECT_EQ(window->Label6.caption(), "123456");

    // The same trigger text runs nothing, so the display keeps the last pick.
    window->Picture3.setBackColor(engine::MakeColour(1, 2, 3));
    window->Label1.setCaption("563412");
    EXPECT_EQ(window->Label6.caption(), "123456");
}

}  // namespace
}  // namespace window_test
