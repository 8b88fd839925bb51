#include <QTest>
#include <optional>
#include <string>
#include <vector>

#include "platform/clipboard/qt_clipboard.h"
#include "window_fixture.h"

namespace window_test {
namespace {

using engine::ColourValue;
using engine::MakeColour;

// Ctrl+click on "Paste Image" with a colour written on the clipboard.
class TextPickTest : public ExportReadyWindowTest {
protected:
    void ctrlClickPasteImage() {
        QTest::mouseClick(window->Command3.widget(), Qt::LeftButton, Qt::ControlModifier);
    }
    void putText(const std::string& text) {
        qtServices.clipboard.replace({platform::ClipboardItem::OfText(text)});
    }
    std::vector<ColourValue> strip() const {
        std::vector<ColourValue> columns;
        for (int x = 0; x < 413; x += 7) columns.push_back(*window->Picture2.point(x, 7));
        return columns;
    }
};

// The colour becomes the picked colour as a swatch's does, with the strip built around it; the
// palette stays in view, and the clipboard is left as it was.
TEST_F(TextPickTest, AColourTextIsPickedWithItsStripAndNote) {
    const struct {
        const char* text;
        ColourValue colour;
        const char* note;
    } rows[] = {
        {"336699", MakeColour(0x33, 0x66, 0x99), "Picked 336699 from the clipboard's text"},
        {"  rgb(51 102 153)\n", MakeColour(0x33, 0x66, 0x99),
         "Picked 336699 from the clipboard's text"},
        {"hsl(0, 0%, 40%)", MakeColour(0x66, 0x66, 0x66),
         "Picked 666666 from the clipboard's text"},
        {"White", engine::kWhite, "Picked FFFFFF from the clipboard's text"},
        {"#00000080", engine::kBlack,
         "Picked 000000 from the clipboard's text; its alpha was dropped"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        putText(row.text);
        ctrlClickPasteImage();
        EXPECT_EQ(window->Picture3.backColor(), row.colour);
        EXPECT_EQ(window->Label6.caption(), engine::ToHexText(row.colour));
        EXPECT_EQ(shownNote(), row.note);
        const std::vector<ColourValue> afterPick = strip();
        window->Picture3_Click();  // rebuilds the strip around the picked colour
        EXPECT_EQ(afterPick, strip()) << "the strip was already built around the text's colour";
        EXPECT_FALSE(window->Picture6.visible()) << "the palette stays in view";
        EXPECT_EQ(qtServices.clipboard.text(), row.text) << "the clipboard is only read";
    }
}

TEST_F(TextPickTest, ATextThatIsNotOneColourChangesNothing) {
    for (const char* text : {"", "#336699 #FFFFFF", "color: red", "hello", "rgb(51, 102)"}) {
        SCOPED_TRACE(text);
        noteTimer.runOut();
        const ColourValue before = window->Picture3.backColor();
        const std::string hex = window->Label6.caption();
        const std::vector<ColourValue> stripBefore = strip();
        putText(text);
        ctrlClickPasteImage();
        EXPECT_EQ(window->Picture3.backColor(), before);
        EXPECT_EQ(window->Label6.caption(), hex);
        EXPECT_EQ(strip(), stripBefore);
        EXPECT_EQ(shownNote(), "The clipboard's text is not a colour");
    }
}

// An owner that offered a text but never gave it: nothing is picked, and the note says why.
class UnreadableTextClipboard : public platform::QtClipboard {
public:
    platform::ClipboardText pasteText() const override {
        return {platform::ClipboardText::Outcome::Unreadable, {}};
    }
};

TEST_F(TextPickTest, ATextThatCannotBeReadPicksNothingAndSaysSo) {
    UnreadableTextClipboard unreadable;
    window.reset();
    window = std::make_unique<window::hexcol_2>(
        platform::Services{messageBox, screen, pointer, events, unreadable, clock, notes});
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window->form.widget()));
    const ColourValue before = window->Picture3.backColor();
    ctrlClickPasteImage();
    EXPECT_EQ(window->Picture3.backColor(), before);
    EXPECT_EQ(shownNote(), "The text on the clipboard could not be read; nothing was picked");
}

// A pasted image in view stays there, where it was.
TEST_F(TextPickTest, TheViewportStaysAsItWas) {
    QImage image(300, 100, QImage::Format_RGB32);
    image.fill(qRgb(10, 20, 30));
    qtServices.clipboard.replace({platform::ClipboardItem::OfBitmap(platform::Bitmap(image))});
    window->Command3.press();
    window->HScroll1.setValue(40);
    putText("#C0FFEE");
    ctrlClickPasteImage();
    EXPECT_EQ(window->Picture3.backColor(), MakeColour(0xC0, 0xFF, 0xEE));
    EXPECT_TRUE(window->Picture5.visible());
    EXPECT_EQ(window->Picture5.picture().width(), 300);
    EXPECT_EQ(window->HScroll1.value(), 40);
    EXPECT_EQ(window->Command5.caption(), "Color Bar");
}

// A plain click that finds no picture but a colour text says Ctrl+click would take it.
TEST_F(TextPickTest, TheEmptyViewportTellsOfAColourText) {
    putText(" #336699 ");
    window->Command3.press();
    EXPECT_EQ(window->Picture6.hint(),
              "No picture on the clipboard. Its text is the colour 336699: Ctrl+click takes it");
    putText("not a colour");
    window->Command3.press();
    EXPECT_EQ(window->Picture6.hint(), "No picture on the clipboard");
}

}  // namespace
}  // namespace window_test
