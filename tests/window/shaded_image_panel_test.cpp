/*
 * Drives the panel that turns the colour bar into a shaded image on the clipboard, through the
 * window's own controls. A test blends a bar where the colours matter, opens the panel, types a
 * size, sets axis and mirroring, presses OK and examines the clipboard bitmap, the message box or
 * the note. With a black to red bar the red channel of a pixel gives its bar column, so expected
 * images are written as lists of column numbers. The panel stays open after an export, which lets
 * one test run many sizes in a row.
 */
#include <QApplication>
#include <QTest>
#include <string>
#include <vector>

#include "engine/css_gradient.h"
#include "tests/engine/colour_printing.h"
#include "window_fixture.h"

namespace window_test {
namespace {

using engine::ColourValue;
using engine::MakeColour;
using engine_test::ToRgb;

// Both texts are compared whole, line break included. The limits they name are inclusive: 1530 is
// accepted and 1531 refused.
const std::string kHorizontalMessage = "Valid Horizontal dimensions\nare 1 to 1530 pixels";
const std::string kVerticalMessage = "Valid Vertical dimensions\nare 1 to 1530 pixels";

// The bar from black to pure red: column x reads red x, so every pixel names its bar column.
class ShadedImagePanelTest : public WindowTest {
protected:
    // Columns() relies on this bar: with any other pair of end colours the red channel no longer
    // equals the column number. Setting the two end colours is not enough, as Command15 is what
    // draws the blend.
    void blackToRed() {
        window->Picture10.setBackColor(engine::kBlack);
        window->Picture11.setBackColor(MakeColour(255, 0, 0));
        window->Command15.press();
    }
    void open() { window->Command16.press(); }
    // Focus and the Escape key need the window shown and active.
    void showActive() {
        window->show();
        QApplication::setActiveWindow(window->form.widget());
    }
    // Expects the panel to be open already. The result is read back from the clipboard, so after a
    // refused size it is whatever bitmap was there before; a test that expects a refusal must
    // first replace the clipboard with something that holds no bitmap. The settings stay in the
    // panel afterwards, and a later click on Command21 uses them again.
    platform::Bitmap make(const std::string& width, const std::string& height, bool vertical,
                          bool mirrored) {
        window->Text3.setText(width);
        window->Text2.setText(height);
        (vertical ? window->Option2 : window->Option1).setSelected(true);
        window->Check1.setChecked(mirrored);
        window->Command21.press();
        return qtServices.clipboard.bitmap();
    }
    // The bar column of every pixel along the axis, checked to be the same across the axis.
    static std::vector<int> Columns(const platform::Bitmap& image, bool vertical) {
        std::vector<int> columns;
        // For a vertical image the lines are rows, so height is the length along the axis and
        // width the extent across it.
        const int along = vertical ? image.height() : image.width();
        const int across = vertical ? image.width() : image.height();
        for (int k = 0; k < along; ++k) {
            const ColourValue first = *image.pixel(vertical ? 0 : k, vertical ? k : 0);
            for (int j = 0; j < across; ++j) {
                const ColourValue c = *image.pixel(vertical ? j : k, vertical ? k : j);
                // A non-fatal check, because GoogleTest's fatal assertions cannot be used in a
                // function that returns a value. The columns are still returned after a mismatch,
                // so the caller's comparison runs as well.
                EXPECT_EQ(c, first) << "line " << k << " is not one colour";
            }
            columns.push_back(engine::SplitChannels(first).red);
        }
        return columns;
    }
};

TEST_F(ShadedImagePanelTest, OpeningAndCancelSwitchTheListsAndThePanel) {
    showActive();
    open();
    EXPECT_TRUE(window->Picture13.visible());
    EXPECT_FALSE(window->Combo1.enabled());
    EXPECT_FALSE(window->Combo2.enabled());
    EXPECT_TRUE(window->Text3.hasFocus());
    window->Command22.press();
    EXPECT_FALSE(window->Picture13.visible());
    EXPECT_TRUE(window->Combo1.enabled());
    EXPECT_TRUE(window->Combo2.enabled());
}

TEST_F(ShadedImagePanelTest, EscapeClosesThePanelOnlyWhileItIsShown) {
    showActive();
    open();
    QTest::keyClick(window->form.widget(), Qt::Key_Escape);
    EXPECT_FALSE(window->Picture13.visible());
    EXPECT_TRUE(window->Combo1.enabled());
    window->Combo1.setEnabled(false);  // would be undone if Escape still pressed Cancel
    QTest::keyClick(window->form.widget(), Qt::Key_Escape);
    EXPECT_FALSE(window->Combo1.enabled());
}

// One message is shown per press, and the width is judged first: with both boxes empty the
// horizontal text appears. Numbers are read leniently, so "12abc" and "1 2" both give 12. A size
// of 1.5 makes two pixels, while 0.5 is refused as below one. The height 1e400 is beyond the range
// of a double and must still end in the ordinary refusal.
TEST_F(ShadedImagePanelTest, SizesAreCheckedHorizontalFirst) {
    struct Row {
        const char* name;
        const char* width;
        const char* height;
        std::string message;  // empty: accepted
        int pixelsWide = 0;
        int pixelsHigh = 0;
    };
    const Row rows[] = {
        {"largest", "1530", "1530", "", 1530, 1530},
        {"one too wide", "1531", "10", kHorizontalMessage},
        {"zero wide", "0", "10", kHorizontalMessage},
        {"fraction above one", "1.5", "1.5", "", 2, 2},
        {"fraction below one", "0.5", "10", kHorizontalMessage},
        {"trailing letters", "12abc", "3", "", 12, 3},
        {"blank inside", "1 2", "3", "", 12, 3},
        {"both empty", "", "", kHorizontalMessage},
        {"no number", "abc", "3", kHorizontalMessage},
        {"height refused", "3", "0", kVerticalMessage},
        {"height too large", "3", "1e400", kVerticalMessage},
    };
    open();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        messageBox.shown.clear();
        // Serves both outcomes. An accepted size must add its bitmap and leave this text in place;
        // a refused one must leave no bitmap, which would go unnoticed if the previous row's image
        // were still on the clipboard.
        qtServices.clipboard.replace({platform::ClipboardItem::OfText("before")});
        const platform::Bitmap image = make(row.width, row.height, false, false);
        if (row.message.empty()) {
            EXPECT_TRUE(messageBox.shown.empty());
            EXPECT_EQ(image.width(), row.pixelsWide);
            EXPECT_EQ(image.height(), row.pixelsHigh);
            EXPECT_EQ(qtServices.clipboard.text(), "before") << "the text is kept";
        } else {
            ASSERT_EQ(messageBox.shown.size(), 1u);
            EXPECT_EQ(messageBox.shown[0].text, row.message);
            EXPECT_EQ(messageBox.shown[0].type, 17);
            EXPECT_EQ(messageBox.shown[0].title, "Huevane...");
            EXPECT_TRUE(image.isEmpty()) << "nothing is exported";
        }
        EXPECT_TRUE(window->Picture13.visible()) << "OK leaves the panel open";
    }
}

TEST_F(ShadedImagePanelTest, AnswersToTheMessageBox) {
    showActive();
    open();
    messageBox.answer = platform::MessageBoxService::kOk;
    // The width is valid here, so the check reaches the height and the focus has to land in Text2
    // rather than Text3.
    make("5", "x", false, false);
    EXPECT_TRUE(window->Picture13.visible());
    EXPECT_TRUE(window->Text2.hasFocus()) << "OK: the focus goes to the box refused";
    EXPECT_EQ(window->Text2.text(), "x") << "the text is left as typed";
    messageBox.answer = platform::MessageBoxService::kCancel;
    // Answering Cancel to the message has the same effect as the panel's own Cancel button: the
    // panel goes and both lists are enabled again.
    make("0", "5", false, false);
    EXPECT_FALSE(window->Picture13.visible());
    EXPECT_TRUE(window->Combo1.enabled());
    EXPECT_TRUE(window->Combo2.enabled());
}

TEST_F(ShadedImagePanelTest, LinesTakeTheirBarColumns) {
    struct Row {
        const char* name;
        const char* width;
        const char* height;
        bool vertical;
        bool mirrored;
        std::vector<int> columns;
    };
    std::vector<int> plain105;
    const Row rows[] = {
        {"single pixel", "1", "1", false, false, {0}},
        {"plain three", "3", "2", false, false, {0, 85, 170}},
        {"mirrored five", "5", "3", false, true, {0, 127, 127, 127, 0}},
        {"mirrored seven", "7", "1", false, true, {0, 85, 170, 170, 170, 85, 0}},
        {"vertical mirrored four", "9", "4", true, true, {0, 127, 127, 0}},
        {"mirrored one", "1", "2", false, true, {0}},
        {"vertical ignores the width", "1", "3", true, false, {0, 85, 170}},
    };
    blackToRed();
    open();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const platform::Bitmap image = make(row.width, row.height, row.vertical, row.mirrored);
        EXPECT_EQ(Columns(image, row.vertical), row.columns);
    }
    const std::vector<int> columns = Columns(make("105", "2", false, false), false);
    ASSERT_EQ(columns.size(), 105u);
    // The exact results would be 21 * 255 / 105 = 51 and 42 * 255 / 105 = 102. The expected
    // columns are one lower, so replacing the calculation with exact integer arithmetic would
    // change the image and fail here.
    EXPECT_EQ(columns[21], 50);
    EXPECT_EQ(columns[42], 101);
}

// Fractional sizes, odd lengths and the largest image: the red background never shows.
TEST_F(ShadedImagePanelTest, EveryPixelIsDrawnInAGradientColour) {
    // What remains of this call is the black start colour; the second blend below replaces the red
    // bar with one from black to green.
    blackToRed();
    window->Picture11.setBackColor(MakeColour(0, 255, 0));  // no bar column is pure red
    window->Command15.press();
    open();
    const struct {
        const char* width;
        const char* height;
        bool vertical;
        bool mirrored;
    } rows[] = {{"1.5", "2.5", false, true},
                {"2.5", "7.49", true, true},
                {"1530", "1530", false, true},
                {"1530", "1530", true, false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.width) + " x " + row.height);
        const QImage image = make(row.width, row.height, row.vertical, row.mirrored).toQImage();
        // A null image has no pixels, so the count below would be zero and the test would pass
        // without having looked at anything.
        ASSERT_FALSE(image.isNull());
        int red = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) red += image.pixel(x, y) == qRgb(255, 0, 0);
        EXPECT_EQ(red, 0);
    }
}

// Command15 is not pressed here, so the image comes from the bar as the window starts with it.
// Making it twice shows that an export leaves nothing behind that alters the next one.
TEST_F(ShadedImagePanelTest, BeforeAnyBlendTheImageIsWhiteAndTheSameEachTime) {
    open();
    const QImage first = make("20", "10", false, true).toQImage();
    const QImage second = make("20", "10", false, true).toQImage();
    EXPECT_TRUE(first == second);
    for (int x = 0; x < 20; ++x) EXPECT_EQ(first.pixel(x, 5), qRgb(255, 255, 255));
    EXPECT_TRUE(window->Picture13.visible()) << "the panel stays open after an export";
    EXPECT_FALSE(window->Combo1.enabled());
}

// Shift+click copies, as text, the CSS gradient of the very image a plain click copies, and keeps
// that image on the clipboard; the note names its length along the axis.
TEST_F(ShadedImagePanelTest, ShiftCopiesTheCssGradientOfThePlainClicksImage) {
    // All three channels differ at each end and change along the bar, so a mix-up of channels
    // would show in the gradient text.
    window->Picture10.setBackColor(MakeColour(0x33, 0x66, 0x99));
    window->Picture11.setBackColor(MakeColour(0xFF, 0xCC, 0x00));
    window->Command15.press();
    showActive();
    open();
    const struct {
        const char* width;
        const char* height;
        bool vertical;
        bool mirrored;
        const char* note;
    } rows[] = {{"1530", "4", false, false, "Copied CSS gradient, 1530 px across"},
                {"301", "2", false, true, "Copied CSS gradient, 301 px across"},
                {"3", "40", true, false, "Copied CSS gradient, 40 px down"},
                {"7", "1", false, true, "Copied CSS gradient, 7 px across"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.width) + " x " + row.height);
        // The plain click comes first: it supplies the reference image and leaves size, axis and
        // mirroring set for the Shift+click that follows.
        const platform::Bitmap image = make(row.width, row.height, row.vertical, row.mirrored);
        // One colour per pixel along the axis, taken from the first row or column. The expected
        // text is built from these by the engine's own function, so this test checks which lines
        // and direction are passed on, not how the CSS is written.
        std::vector<ColourValue> lines;
        const int along = row.vertical ? image.height() : image.width();
        for (int k = 0; k < along; ++k)
            lines.push_back(*image.pixel(row.vertical ? 0 : k, row.vertical ? k : 0));
        // A real mouse event is sent because press() stands for the plain click and takes no
        // modifier.
        QTest::mouseClick(window->Command21.widget(), Qt::LeftButton, Qt::ShiftModifier);
        EXPECT_EQ(qtServices.clipboard.text(),
                  engine::CssGradientDeclaration(lines, row.vertical
                                                            ? engine::GradientDirection::ToBottom
                                                            : engine::GradientDirection::ToRight));
        EXPECT_TRUE(qtServices.clipboard.bitmap().toQImage() == image.toQImage())
            << "the plain click's image is kept";
        EXPECT_EQ(shownNote(), row.note);
    }
}

TEST_F(ShadedImagePanelTest, ShiftChecksTheSizesAsThePlainClickDoes) {
    showActive();
    open();
    qtServices.clipboard.replace({platform::ClipboardItem::OfText("before")});
    window->Text3.setText("1531");
    window->Text2.setText("5");
    QTest::mouseClick(window->Command21.widget(), Qt::LeftButton, Qt::ShiftModifier);
    ASSERT_EQ(messageBox.shown.size(), 1u);
    EXPECT_EQ(messageBox.shown[0].text, kHorizontalMessage);
    window->Text3.setText("5");
    window->Text2.setText("");
    QTest::mouseClick(window->Command21.widget(), Qt::LeftButton, Qt::ShiftModifier);
    // The list of messages is not cleared between the two clicks, so the second refusal is entry
    // 1. The width has been corrected to 5 by then, which lets the check go on to the empty
    // height.
    ASSERT_EQ(messageBox.shown.size(), 2u);
    EXPECT_EQ(messageBox.shown[1].text, kVerticalMessage);
    EXPECT_EQ(qtServices.clipboard.text(), "before") << "nothing is copied";
}

}  // namespace
}  // namespace window_test
