// What a click does as a person makes it: on the release over the control it was pressed on, and
// without taking the keyboard away from the text being typed.
#include <QApplication>
#include <QTest>
#include <string>

#include "tests/engine/colour_printing.h"
#include "window_fixture.h"

namespace window_test {
namespace {

using engine::MakeColour;

class ClicksTest : public ShownWindowTest {
protected:
    void SetUp() override {
        ShownWindowTest::SetUp();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window->form.widget()));
    }
    QPoint centreOf(const platform::Control& control) const {
        return control.widget()->mapTo(window->form.widget(), control.widget()->rect().center());
    }
};

// A press that the pointer takes off the swatch before the release is no click: the picked
// colour stays; a press and release on it picks the swatch's colour.
TEST_F(ClicksTest, AReleaseOffASwatchDoesNotPickIt) {
    const engine::ColourValue start = MakeColour(1, 2, 3);
    window->Picture10.setBackColor(start);
    const engine::ColourValue before = window->Picture3.backColor();
    ASSERT_NE(before, start);
    const QPoint on = centreOf(window->Picture10);
    const QPoint off = centreOf(window->Command6);
    QTest::mousePress(qwindow, Qt::LeftButton, {}, on);
    QTest::mouseMove(qwindow, off);
    QTest::mouseRelease(qwindow, Qt::LeftButton, {}, off);
    EXPECT_EQ(window->Picture3.backColor(), before);
    QTest::mouseClick(qwindow, Qt::LeftButton, {}, on);
    EXPECT_EQ(window->Picture3.backColor(), start);
}

// Buttons take the keyboard only by Tab: after a click on one, typing goes on into the text box.
TEST_F(ClicksTest, TypingGoesOnIntoTheTextBoxAfterAButtonIsClicked) {
    const struct {
        const char* name;
        platform::CommandButton& button;
    } rows[] = {
        {"Refresh Text Image", window->Command6},
        {"Hex to Clipboard", window->Command1},
        {"Bold", window->Command20},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        window->Text1.setText("");
        window->Text1.setFocus();
        QTest::keyClicks(QApplication::focusWidget(), "a");
        QTest::mouseClick(qwindow, Qt::LeftButton, {}, centreOf(row.button));
        QTest::keyClicks(QApplication::focusWidget(), "b");
        EXPECT_EQ(window->Text1.text(), "ab");
    }
}

}  // namespace
}  // namespace window_test
