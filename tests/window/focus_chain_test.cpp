#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QRadioButton>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <string>
#include <vector>

#include "window_fixture.h"

namespace window_test {
namespace {

using window::hexcol_2;
using Controls = std::vector<const platform::Control*>;

// A walk ends when the focus is back where it began, or after this many keys.
constexpr int kLongestWalk = 100;

// A widget as a failure message shows it: its caption or accessible name, its kind and place.
// Tab stops once in a group of option buttons, entering it at its first button going forwards
// and at its last going backwards, so a group is shown as one stop.
std::string Shown(const QWidget* widget) {
    if (widget == nullptr) return "no focus";
    if (qobject_cast<const QRadioButton*>(widget) != nullptr) return "option group";
    QString name = widget->accessibleName();
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) name = button->text();
    const QPoint at = widget->mapTo(widget->window(), QPoint(0, 0));
    return QStringLiteral("%1 \"%2\" at %3,%4")
        .arg(QLatin1String(widget->metaObject()->className()), name)
        .arg(at.x())
        .arg(at.y())
        .toStdString();
}

std::vector<std::string> Shown(const std::vector<QWidget*>& widgets) {
    std::vector<std::string> shown;
    for (const QWidget* widget : widgets) shown.push_back(Shown(widget));
    return shown;
}

std::vector<QWidget*> Widgets(const Controls& controls) {
    std::vector<QWidget*> widgets;
    for (const platform::Control* control : controls) widgets.push_back(control->widget());
    return widgets;
}

// Seen by the user: shown, and wholly inside the window's drawing area.
bool Seen(const QWidget* widget) {
    const QRect inWindow(widget->mapTo(widget->window(), QPoint(0, 0)), widget->size());
    return widget->isVisible() && widget->window()->rect().contains(inWindow);
}

class FocusTest : public WindowTest {
protected:
    // Keys and focus need the window shown and active.
    void SetUp() override {
        WindowTest::SetUp();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window->form.widget()));
    }
    static QWidget* focus() { return QApplication::focusWidget(); }
    static void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(focus(), key, modifiers);
    }
    // The widgets the focus visits from the one it is on, Tab after Tab, until it is back.
    static std::vector<QWidget*> walk(Qt::KeyboardModifiers modifiers) {
        std::vector<QWidget*> visited{focus()};
        for (int i = 0; i < kLongestWalk; ++i) {
            key(Qt::Key_Tab, modifiers);
            if (focus() == visited.front() || focus() == nullptr) break;
            visited.push_back(focus());
        }
        return visited;
    }
};

// The controls the user sees in each state of the window, in the order Tab visits them: reading
// order, the left column top to bottom and then the right one, where a pair of columns within a
// column is read its left column first (Bold, Italic, then the face and size boxes). An option
// button group is one stop, at its selected button. The colour sources are stops of their own,
// for their arrow keys.
Controls AtStart(const hexcol_2& w) {
    return {&w.Picture1,  &w.Picture2,  &w.Command3,  &w.Command1,  &w.Command4,  &w.Command10,
            &w.Picture12, &w.Command8,  &w.Command14, &w.Command9,  &w.Command20, &w.Command19,
            &w.Combo1,    &w.Combo2,    &w.Command13, &w.Command16, &w.Command17, &w.Text1,
            &w.Command11, &w.Command12, &w.Command6};
}

// Paste Image shows the "Color Bar" switch for good, below it.
Controls WithImageSwitch(const hexcol_2& w) {
    Controls controls = AtStart(w);
    controls.insert(controls.begin() + 3, &w.Command5);
    return controls;
}

// The pasted image covers the palette and takes its place.
Controls WithPastedImage(const hexcol_2& w) {
    Controls controls = WithImageSwitch(w);
    controls.front() = &w.Picture5;
    return controls;
}

// The panel covers Bold, Italic, both boxes and the two buttons below them, and takes their
// place in the order.
Controls WithSizePanel(const hexcol_2& w) {
    return {&w.Text3,     &w.Text2,     &w.Option1,   &w.Check1,    &w.Command21, &w.Command22,
            &w.Command17, &w.Text1,     &w.Command11, &w.Command12, &w.Command6,  &w.Picture1,
            &w.Picture2,  &w.Command3,  &w.Command1,  &w.Command4,  &w.Command10, &w.Picture12,
            &w.Command8,  &w.Command14, &w.Command9};
}

struct ChainCase {
    const char* name;
    void (*arrange)(hexcol_2&, platform::Clipboard&);
    Controls (*expected)(const hexcol_2&);
};

void Nothing(hexcol_2&, platform::Clipboard&) {}

void ShowImageSwitch(hexcol_2& w, platform::Clipboard&) { w.Command5.setVisible(true); }

void PasteAnImage(hexcol_2& w, platform::Clipboard& clipboard) {
    clipboard.replace(
        {platform::ClipboardItem::OfBitmap(platform::Bitmap::Filled(40, 30, engine::kWhite))});
    w.Command3.press();
}

// Back to the palette with the switch, which stays.
void PasteAnImageAndShowThePalette(hexcol_2& w, platform::Clipboard& clipboard) {
    PasteAnImage(w, clipboard);
    w.Command5.press();
}

void OpenSizePanel(hexcol_2& w, platform::Clipboard&) { w.Command16.press(); }

void OpenAndCloseSizePanel(hexcol_2& w, platform::Clipboard&) {
    w.Command16.press();
    w.Command22.press();
}

void RenderATallTextImage(hexcol_2& w, platform::Clipboard&) {
    w.Text1.setText("1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10\r\n11\r\n12");
    w.Combo2.choose(6);
}

const ChainCase kChains[] = {
    {"AtStart", Nothing, AtStart},
    {"WithTheImageSwitchShown", ShowImageSwitch, WithImageSwitch},
    {"WithAPastedImage", PasteAnImage, WithPastedImage},
    {"WithThePaletteBackOverAPastedImage", PasteAnImageAndShowThePalette, WithImageSwitch},
    {"WithATallTextImage", RenderATallTextImage, AtStart},
    {"WithTheSizePanelOpen", OpenSizePanel, WithSizePanel},
    {"AfterTheSizePanelCloses", OpenAndCloseSizePanel, AtStart},
};

class FocusChain : public FocusTest, public ::testing::WithParamInterface<ChainCase> {
protected:
    void SetUp() override {
        FocusTest::SetUp();
        GetParam().arrange(*window, qtServices.clipboard);
        expected = Widgets(GetParam().expected(*window));
        expected.front()->setFocus(Qt::OtherFocusReason);
    }
    std::vector<QWidget*> expected;
};

TEST_P(FocusChain, TabVisitsEveryControlTheUserSeesInOrderAndComesBackToTheFirst) {
    const std::vector<QWidget*> visited = walk(Qt::NoModifier);
    EXPECT_EQ(Shown(visited), Shown(expected));
    EXPECT_EQ(focus(), expected.front());
}

TEST_P(FocusChain, ShiftTabVisitsThemInReverse) {
    std::vector<QWidget*> backwards = expected;
    std::reverse(backwards.begin() + 1, backwards.end());
    EXPECT_EQ(Shown(walk(Qt::ShiftModifier)), Shown(backwards));
}

TEST_P(FocusChain, TheFocusNeverRestsOnAControlTheUserCannotSeeOrUse) {
    std::vector<QWidget*> visited = walk(Qt::NoModifier);
    const std::vector<QWidget*> backwards = walk(Qt::ShiftModifier);
    visited.insert(visited.end(), backwards.begin(), backwards.end());
    for (const QWidget* widget : visited) {
        ASSERT_NE(widget, nullptr);
        EXPECT_TRUE(Seen(widget)) << Shown(widget);
        EXPECT_TRUE(widget->isEnabled()) << Shown(widget);
    }
}

INSTANTIATE_TEST_SUITE_P(Window, FocusChain, ::testing::ValuesIn(kChains),
                         [](const auto& info) { return std::string(info.param.name); });

// Space at start presses Paste Image; Shift+Tab goes back to the colour sources.
TEST_F(FocusTest, TheFocusStartsOnPasteImage) {
    EXPECT_EQ(Shown(focus()), Shown(window->Command3.widget()));
    key(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(Shown(focus()), Shown(window->Picture2.widget()));
}

TEST_F(FocusTest, HelpersOutsideTheWindowTakeNoFocus) {
    for (const platform::Control* helper : Controls{
             &window->Command2, &window->Command15, &window->Command7, &window->Picture7,
             &window->Picture8, &window->Label1, &window->Label7, &window->Label9, &window->Label8})
        EXPECT_FALSE(helper->tabStop()) << Shown(helper->widget());
}

// Shift+Tab from the first control once stopped on the unseen Clear button, and Space there
// erased the text image.
TEST_F(FocusTest, ShiftTabFromTheFirstControlGoesToTheLastSeenOneAndSpaceKeepsTheTextImage) {
    window->Text1.setText("Hi");
    window->Command6.press();
    const QImage drawn = window->Picture9.image().toQImage();
    window->Picture1.widget()->setFocus(Qt::OtherFocusReason);
    key(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(Shown(focus()), Shown(window->Command6.widget()));
    key(Qt::Key_Space);
    EXPECT_TRUE(window->Picture9.image().toQImage() == drawn);
}

// Leaving a box by Tab once chose the item matching its text and redrew the text image.
TEST_F(FocusTest, TabbingPastBothBoxesChoosesNothingAndRunsNoHandler) {
    window->Command20.widget()->setFocus(Qt::OtherFocusReason);
    const std::size_t pointerChanges = pointer.history.size();
    for (int i = 0; i < 4; ++i) key(Qt::Key_Tab);  // Italic, the face box, the size box, on
    EXPECT_EQ(Shown(focus()), Shown(window->Command13.widget()));
    EXPECT_EQ(window->Combo1.listIndex(), -1);
    EXPECT_EQ(window->Combo2.listIndex(), -1);
    EXPECT_EQ(pointer.history.size(), pointerChanges) << "the text image was rendered";
}

TEST_F(FocusTest, TabInTheTextBoxMovesOnAndCtrlTabTypesATab) {
    window->Text1.setText("ab");
    window->Text1.setFocus();
    window->Text1.select(2, 0);
    key(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(window->Text1.text(), "ab\t");
    EXPECT_TRUE(window->Text1.hasFocus());

    key(Qt::Key_Tab);
    EXPECT_EQ(Shown(focus()), Shown(window->Command11.widget()));
    key(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_TRUE(window->Text1.hasFocus());
    key(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(Shown(focus()), Shown(window->Command17.widget()));
    EXPECT_EQ(window->Text1.text(), "ab\t");
}

TEST_F(FocusTest, PastedTabsStillArriveInTheTextBox) {
    qtServices.clipboard.replace({platform::ClipboardItem::OfText("a\tb\r\nc\td")});
    window->Command11.press();
    EXPECT_EQ(window->Text1.text(), "a\tb\r\nc\td") << "Paste Text";

    window->Command12.press();  // empties the box and puts the focus in it
    ASSERT_TRUE(window->Text1.hasFocus());
    key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(window->Text1.text(), "a\tb\r\nc\td") << "Ctrl+V";
}

// A button shows that it has the keyboard focus: it looks different once Tab has moved on.
TEST_F(FocusTest, AButtonReachedByTabShowsItsFocus) {
    window->Command3.widget()->setFocus(Qt::OtherFocusReason);
    key(Qt::Key_Tab);
    QWidget* button = window->Command1.widget();
    ASSERT_EQ(focus(), button);
    const QImage focused = button->grab().toImage();
    key(Qt::Key_Tab);
    ASSERT_NE(focus(), button);
    const QImage unfocused = button->grab().toImage();
    ASSERT_EQ(focused.size(), unfocused.size());
    EXPECT_FALSE(unfocused == focused);

    // Inside the style's own edge, what the focus adds is a box two pixels in from every side.
    const QRect box =
        QRect(QPoint(0, 0), focused.size() / focused.devicePixelRatio()).adjusted(2, 2, -2, -2);
    int onSide[4] = {};  // left, top, right, bottom
    int elsewhere = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x) {
            if (focused.pixel(x, y) == unfocused.pixel(x, y)) continue;
            const bool sides[4] = {x == box.left(), y == box.top(), x == box.right(),
                                   y == box.bottom()};
            bool onBox = false;
            for (int side = 0; side < 4; ++side)
                if (sides[side]) ++onSide[side], onBox = true;
            if (!onBox) ++elsewhere;
        }
    for (int side = 0; side < 4; ++side)
        EXPECT_GT(onSide[side], box.height() / 4) << "side " << side << " of the focus box";
    EXPECT_EQ(elsewhere, 0) << "pixels the focus changed off its box";
}

}  // namespace
}  // namespace window_test
