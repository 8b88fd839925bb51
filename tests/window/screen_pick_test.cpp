#include <QTest>
#include <string>

#include "window_fixture.h"

namespace window_test {
namespace {

using engine::ColourValue;
using engine::MakeColour;
using Outcome = platform::ScreenPick::Outcome;

class ScreenPickTest : public ExportReadyWindowTest {
protected:
    void shiftClickPasteImage() {
        const QPoint centre = window->Command3.widget()->mapTo(
            window->form.widget(), window->Command3.widget()->rect().center());
        QTest::mouseClick(qwindow, Qt::LeftButton, Qt::ShiftModifier, centre);
    }
    std::vector<ColourValue> strip() const {
        std::vector<ColourValue> columns;
        for (int x = 0; x < 413; x += 7) columns.push_back(*window->Picture2.point(x, 7));
        return columns;
    }
};

// The colour under the press becomes the picked colour as a swatch's does; the viewport, the
// palette and the clipboard stay as they were.
TEST_F(ScreenPickTest, APickFromTheScreenIsThePickedColourWithItsStripAndNote) {
    window->Command3.press();  // plain: an empty viewport, no pick asked
    ASSERT_EQ(screen.picksAsked, 0);
    window->Command5.press();  // back to the palette
    const std::string viewportCaption = window->Command5.caption();
    shiftClickPasteImage();
    ASSERT_EQ(screen.picksAsked, 1);
    EXPECT_FALSE(window->Picture6.visible()) << "the viewport is not shown by Shift+click";
    EXPECT_EQ(window->Command5.caption(), viewportCaption);

    const ColourValue picked = MakeColour(0x33, 0x66, 0x99);
    screen.answerPick({Outcome::Picked, picked});
    EXPECT_EQ(window->Picture3.backColor(), picked);
    EXPECT_EQ(window->Label6.caption(), "336699");
    const std::vector<ColourValue> afterPick = strip();
    window->Picture3_Click();  // rebuilds the strip around the picked colour
    EXPECT_EQ(afterPick, strip()) << "the strip was already built around the screen's colour";
    EXPECT_EQ(shownNote(), "Picked 336699 from the screen");
}

TEST_F(ScreenPickTest, ACancelledOrImpossiblePickChangesNothing) {
    const struct {
        const char* name;
        Outcome outcome;
        std::optional<std::string> note;
    } rows[] = {
        {"Escape or a right press", Outcome::Cancelled, std::nullopt},
        {"no portal answered", Outcome::NoPortal,
         "Picking from the screen needs the desktop's portal, which did not answer; a screenshot "
         "can be pasted with Paste Image and picked from"},
        {"another program holds the pointer", Outcome::PointerBusy,
         "Another program holds the pointer: nothing was picked"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        noteTimer.runOut();
        const ColourValue before = window->Picture3.backColor();
        const std::string hex = window->Label6.caption();
        const std::vector<ColourValue> stripBefore = strip();
        shiftClickPasteImage();
        screen.answerPick({row.outcome, MakeColour(1, 2, 3)});
        EXPECT_EQ(window->Picture3.backColor(), before);
        EXPECT_EQ(window->Label6.caption(), hex);
        EXPECT_EQ(strip(), stripBefore);
        EXPECT_EQ(shownNote(), row.note);
    }
}

// Closing the window while the cross is out: the pick is called off, and nothing answers a
// window that is gone.
TEST_F(ScreenPickTest, ClosingTheWindowCallsOffAPickUnderWay) {
    shiftClickPasteImage();
    ASSERT_TRUE(screen.pendingPick);
    window.reset();
    EXPECT_FALSE(screen.pendingPick);
}

}  // namespace
}  // namespace window_test
