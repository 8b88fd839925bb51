/*
 * Drives the two clipboard buttons, Command1 for the picked colour's hex and Command13 for the
 * HTML of Text1, with real Qt mouse and key events, and compares what lands on the clipboard with
 * exact text. The modifiers held during the event choose the form, so the helpers pass them
 * through unchanged, while press() stands for a click in code without any. The clipboard outlives
 * a single click, so tests that compare repeated uses clear it in between, lest an earlier result
 * pass for a new one. The HTML tests also follow the colour left in Picture3 and the text/html
 * format offered beside the plain text.
 */
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <string>
#include <utility>

#include "window/shaded_html.h"
#include "window_fixture.h"

namespace window_test {
namespace {

using engine::MakeColour;

const QString kHtml = QStringLiteral("text/html");

class WebExportTest : public ExportReadyWindowTest {
protected:
    static QWidget* Widget(platform::CommandButton& button) { return button.widget(); }
    static void Click(platform::CommandButton& button, Qt::KeyboardModifiers modifiers) {
        QTest::mouseClick(Widget(button), Qt::LeftButton, modifiers);
    }
    static void KeyPress(platform::CommandButton& button, Qt::KeyboardModifiers modifiers) {
        Widget(button)->setFocus();
        QTest::keyClick(Widget(button), Qt::Key_Space, modifiers);
    }
    // Gives a null string when text/html is not among the offered formats, so a clipboard with
    // plain text alone can be told from one with HTML.
    static QString OfferedHtml() {
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        return data && data->formats().contains(kHtml) ? data->html() : QString();
    }
};

TEST_F(WebExportTest, EachModifierOfHexToClipboardGivesItsForm) {
    struct Row {
        const char* name;
        std::function<void(platform::CommandButton&)> click;
        std::string expected;
    };
    // The colour 00ACFF is in place before the first row, as no row picks one. Its HSL form can be
    // checked by hand: blue is the maximum, so the hue is 240 - 60 * 172 / 255 = 199.5, and
    // channels running from 0 to 255 give 100% saturation and 50% lightness.
    const Row rows[] = {
        {"click", [](auto& b) { Click(b, Qt::NoModifier); }, "00ACFF"},
        {"Shift+click", [](auto& b) { Click(b, Qt::ShiftModifier); }, "#00ACFF"},
        {"Space", [](auto& b) { KeyPress(b, Qt::NoModifier); }, "00ACFF"},
        {"Shift+Space", [](auto& b) { KeyPress(b, Qt::ShiftModifier); }, "#00ACFF"},
        {"Ctrl+click", [](auto& b) { Click(b, Qt::ControlModifier); }, "rgb(0, 172, 255)"},
        {"Ctrl+Space", [](auto& b) { KeyPress(b, Qt::ControlModifier); }, "rgb(0, 172, 255)"},
        {"Ctrl+Shift+click", [](auto& b) { Click(b, Qt::ControlModifier | Qt::ShiftModifier); },
         "hsl(199.5, 100%, 50%)"},
        {"press in code", [](auto& b) { b.press(); }, "00ACFF"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        qtServices.clipboard.clear();
        row.click(window->Command1);
        EXPECT_EQ(qtServices.clipboard.text(), row.expected);
        EXPECT_FALSE(window->Command1.clickedWithShift()) << "only while the click is handled";
    }
    // The clipboard still holds 00ACFF from the last row, so the first empty read below shows that
    // the click replaced it rather than left it alone.
    window->Label6.setCaption("");
    // A braced list in a range-for needs one type: a lone modifier is an enumerator, while two
    // joined by | are already KeyboardModifiers, hence the wrapping.
    for (const Qt::KeyboardModifiers modifiers :
         {Qt::KeyboardModifiers(Qt::ShiftModifier), Qt::KeyboardModifiers(Qt::ControlModifier),
          Qt::ControlModifier | Qt::ShiftModifier}) {
        Click(window->Command1, modifiers);
        EXPECT_EQ(qtServices.clipboard.text(), "") << "nothing picked yet: nothing to write";
    }
}

// Without a mouse every form is at hand: on a focused button Space, Return and the keypad's Enter,
// with Shift, Ctrl or both, place what a click with the same modifiers places, typed on the
// window as a person types them. Shift let go before Space still asks for the Shift form.
TEST_F(WebExportTest, KeysOnAFocusedButtonGiveTheFormsItsClicksGive) {
    // Keyboard focus takes effect only in an active window; without this wait focusWidget() could
    // be null below.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window->form.widget()));
    window->Text1.setText("Hi");
    const struct {
        const char* name;
        std::function<void(QWindow*, Qt::KeyboardModifiers)> type;
    } keys[] = {
        {"Space", [](QWindow* w, auto held) { QTest::keyClick(w, Qt::Key_Space, held); }},
        {"Space, the modifiers let go first",
         [](QWindow* w, auto held) {
             // A Qt push button clicks when Space is released, and that event no longer carries
             // the modifiers, so the form has to come from the press.
             QTest::keyPress(w, Qt::Key_Space, held);
             QTest::keyRelease(w, Qt::Key_Space, Qt::NoModifier);
         }},
        {"Return", [](QWindow* w, auto held) { QTest::keyClick(w, Qt::Key_Return, held); }},
        {"keypad Enter",
         [](QWindow* w, auto held) {
             // Qt marks keypad keys with this extra bit, which must not disturb the choice of
             // form.
             QTest::keyClick(w, Qt::Key_Enter, held | Qt::KeypadModifier);
         }},
    };
    const Qt::KeyboardModifiers shift = Qt::ShiftModifier, ctrl = Qt::ControlModifier;
    const std::pair<const char*, Qt::KeyboardModifiers> modifiers[] = {
        {"plain", Qt::NoModifier}, {"Shift", shift}, {"Ctrl", ctrl}, {"Ctrl+Shift", ctrl | shift}};
    // Clearing first means a use that places nothing yields an empty string, not the previous
    // result.
    const auto placed = [this](const std::function<void()>& use) {
        qtServices.clipboard.clear();
        use();
        return qtServices.clipboard.text();
    };
    for (platform::CommandButton* button : {&window->Command1, &window->Command13}) {
        SCOPED_TRACE(button->caption());
        const auto clicked = [&](Qt::KeyboardModifiers held) {
            return placed([&] { Click(*button, held); });
        };
        // If both forms were equal, the comparisons below could not show that a key's modifiers
        // were heeded.
        ASSERT_NE(clicked(shift), clicked(Qt::NoModifier)) << "the Shift form is another";
        for (const auto& key : keys) {
            for (const auto& [name, held] : modifiers) {
                SCOPED_TRACE(std::string(key.name) + " " + name);
                // The keys are sent to the window, not to the button, so focus alone decides which
                // button receives them.
                Widget(*button)->setFocus(Qt::TabFocusReason);
                ASSERT_EQ(QApplication::focusWidget(), Widget(*button));
                EXPECT_EQ(placed([&] { key.type(qwindow, held); }), clicked(held));
            }
        }
    }
}

// The expected reds fit 254 * k / 8, rounded down, for the k-th of eight characters, with \r and
// \n counted: H is 31 (1F), i is 63 (3F), a is 158 (9E) and b is 254 (FE). The line break and the
// spaces stay in the span of the character before them.
TEST_F(WebExportTest, ShiftWithTheHtmlButtonGivesHtml5SpansAndTheSameRun) {
    window->Text1.setText("Hi\r\na  b");
    Click(window->Command13, Qt::ShiftModifier);
    EXPECT_EQ(qtServices.clipboard.text(),
              R"(<span style="font-size:medium;font-family:Times New Roman">)"
              R"(<span style="color:#1F0000">H</span><span style="color:#3F0000">i<br></span>)"
              R"(<span style="color:#9E0000">a &nbsp;</span><span style="color:#FE0000">b</span>)"
              R"(</span>)");
    EXPECT_EQ(window->Picture3.backColor(), MakeColour(254, 0, 0));
    // Empty text leaves no characters to colour, and the button places a fixed message instead.
    window->Text1.setText("");
    Click(window->Command13, Qt::ShiftModifier);
    EXPECT_EQ(qtServices.clipboard.text(), window::kNoHtmlText);
}

// Ctrl, with Shift or without, gives the text whole in one element: a gradient from the first
// character's sample to the last one's, the middle one's colour for a browser that cannot clip.
TEST_F(WebExportTest, CtrlWithTheHtmlButtonGivesTheTextWholeInAGradient) {
    // With eight characters the middle one is the fifth, a, whose 9E0000 is the fallback colour.
    window->Text1.setText("Hi\r\na  b");
    for (const Qt::KeyboardModifiers modifiers :
         {Qt::KeyboardModifiers(Qt::ControlModifier), Qt::ControlModifier | Qt::ShiftModifier}) {
        Click(window->Command13, modifiers);
        EXPECT_EQ(qtServices.clipboard.text(),
                  R"(<span style="color:#9E0000;background:linear-gradient(to right, #1F0000, )"
                  R"(#FE0000);-webkit-background-clip:text;background-clip:text;)"
                  R"(-webkit-text-fill-color:transparent;font-size:medium;)"
                  R"(font-family:Times New Roman">Hi<br>a &nbsp;b</span>)");
        EXPECT_EQ(window->Picture3.backColor(), MakeColour(254, 0, 0));
    }
}

// A click during a run asks for the form it was made with, also when the run was Shift's.
TEST_F(WebExportTest, AClickDuringARunGetsTheFormItAskedFor) {
    window->Text1.setText("ab");
    int pumps = 0;
    events.duringPump = [&] {
        // Only the first pump acts; otherwise the pumps of the newly requested run would press the
        // button again.
        if (++pumps != 1) return;
        window->Text1.setText("c");
        window->Command13.press();
    };
    Click(window->Command13, Qt::ShiftModifier);
    // The callback refers to the local counter, so it is removed before that goes out of scope.
    events.duringPump = nullptr;
    // One character takes the full 254 at once, and the font tags are the plain form, since
    // press() carries no Shift.
    EXPECT_EQ(qtServices.clipboard.text(),
              R"(<font face="Times New Roman" size=3><font color="FE0000">c</font></font>)");
}

TEST_F(WebExportTest, EveryHtmlFormIsOfferedAsHtmlToo) {
    window->Text1.setText("ab");
    for (const Qt::KeyboardModifiers modifiers :
         {Qt::NoModifier, Qt::ShiftModifier, Qt::ControlModifier}) {
        Click(window->Command13, modifiers);
        const std::string html = qtServices.clipboard.text();
        EXPECT_EQ(OfferedHtml().toStdString(), html);
        EXPECT_TRUE(QGuiApplication::clipboard()->mimeData()->hasText());
    }
    // HTML from the last pass is still on offer here, so the message must replace it, not just add
    // a text.
    window->Text1.setText("");
    Click(window->Command13, Qt::NoModifier);
    EXPECT_EQ(OfferedHtml(), QString()) << "the message is no HTML";
    Click(window->Command1, Qt::NoModifier);
    EXPECT_EQ(OfferedHtml(), QString());
}

}  // namespace
}  // namespace window_test
