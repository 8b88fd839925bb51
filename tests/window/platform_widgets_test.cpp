// What a user sees of the window's controls, read from the Qt widgets themselves (their text,
// palette, orientation, steps, the list's current item, the pointer) or from a grab of them,
// rather than from the values the adapter keeps.
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "desktop_theme.h"
#include "platform/colour_conversion.h"
#include "window/appearance.h"
#include "window_fixture.h"

namespace window_test {
namespace {

// A grab of the form where a control lies: what the window shows there, parents and siblings
// included.
QImage ShownAt(const window::hexcol_2& w, const platform::Control& control) {
    // The rectangle is in the form's own coordinates, so left and top must be measured from the
    // form's corner. Pixel (0, 0) of the result is then the control's top left pixel.
    return w.form.widget()
        ->grab(QRect(control.left(), control.top(), control.width(), control.height()))
        .toImage();
}

// The cast is unchecked at run time: it relies on the adapter building its box on a QComboBox.
QComboBox* Combo(const platform::ComboBox& box) { return static_cast<QComboBox*>(box.widget()); }

QScrollBar* Bar(const platform::ScrollBar& bar) { return static_cast<QScrollBar*>(bar.widget()); }

// ---- Command buttons -------------------------------------------------------------------------

using ButtonWidgets = WindowTest;

TEST_F(ButtonWidgets, ShowTheirCaptions) {
    // QPushButton takes a single "&" as the mark of a shortcut key, so the adapter has to double
    // it. None of the window's buttons in the rows has one, hence this extra button on the same
    // form.
    platform::CommandButton ampersand(window->form);
    ampersand.setCaption("Fish & Chips");
    struct Row {
        const char* name;
        const platform::CommandButton& button;
        QString shown;  // as QPushButton holds it: a literal "&" is written "&&"
    };
    const Row rows[] = {
        {"Paste Image", window->Command3, "Paste Image"},
        {"the arrow <<", window->Command8, "<<"},
        {"Bold, a toggle", window->Command20, "Bold"},
        {"a caption with an ampersand", ampersand, "Fish && Chips"},
    };
    for (const Row& row : rows) {
        const auto* button = static_cast<const QPushButton*>(row.button.widget());
        EXPECT_EQ(button->text(), row.shown) << row.name;
    }
}

// ---- Labels ----------------------------------------------------------------------------------

// The hex display is black text on red whatever the desktop's colours: every pixel of it has
// no green and no blue, its corner is pure red, and the digits leave dark pixels.
using LabelWidgets = WindowTest;

TEST_F(LabelWidgets, HexDisplayIsBlackOnRedUnderAnyTheme) {
    struct Row {
        const char* name;
        std::optional<QPalette> theme;
    };
    const Row rows[] = {{"the platform's own theme", std::nullopt}, {"a dark theme", DarkTheme()}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Lives for one pass of the loop, so one row's theme object is gone before the next row
        // begins. It has to exist before SetUp, which makes the window that this row looks at.
        std::optional<Theme> theme;
        if (row.theme) theme.emplace(*row.theme);
        SetUp();
        // 18, 52 and 86 are 12, 34 and 56 in hex. All six digits differ, so swapped channels would
        // show: red and blue exchanged would read 563412.
        window->Picture3.setBackColor(engine::MakeColour(18, 52, 86));
        window->Label1.setCaption(engine::ToRawHex(window->Picture3.backColor()));
        // The test sets Label1 but reads Label6, so this also checks that the window carries the
        // value over to the display.
        EXPECT_EQ(static_cast<const QLabel*>(window->Label6.widget())->text(), "123456");

        const QImage shown = ShownAt(*window, window->Label6);
        EXPECT_EQ(shown.pixel(0, 0), qRgb(255, 0, 0));
        int tinted = 0, dark = 0;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                const QRgb pixel = shown.pixel(x, y);
                // Blending black into pure red lowers the red channel alone, so the smoothed edge
                // of a digit, say (140, 0, 0), is not tinted. A single pixel with some green or
                // blue in it fails the row.
                tinted += qGreen(pixel) != 0 || qBlue(pixel) != 0;
                // Red below 128 is more than half way to black: (90, 0, 0) counts, (140, 0, 0)
                // does not. Without this count an empty red label would pass.
                dark += qRed(pixel) < 128;
            }
        }
        EXPECT_EQ(tinted, 0) << "pixels that are not black text on red";
        EXPECT_GT(dark, 10) << "no dark pixels: the digits are missing or not black";
    }
}

// ---- Picture boxes ---------------------------------------------------------------------------

using PictureWidgets = WindowTest;

TEST_F(PictureWidgets, BorderedPicturesHaveAFrameAndOthersNone) {
    const QRgb frame = qRgb(0x40, 0x40, 0x40);
    struct Row {
        const char* name;
        const platform::PictureBox& picture;
        bool bordered;
    };
    const Row rows[] = {
        {"the picked colour's swatch", window->Picture3, true},
        {"the text image's frame", window->Picture15, true},
        {"the text image inside its frame", window->Picture9, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Grabs the picture box itself and not the form, so the corners below are those of the
        // widget, whatever surrounds it.
        const QImage shown = row.picture.widget()->grab().toImage();
        const QRgb inside = platform::ToQRgb(row.picture.backColor());
        // The last column and row, not the size: a grab 100 pixels wide has its right edge at 99.
        const int right = shown.width() - 1, bottom = shown.height() - 1;
        for (QPoint corner : {QPoint(0, 0), QPoint(right, 0), QPoint(0, bottom),
                              QPoint(right, bottom), QPoint(right / 2, 0)})
            EXPECT_EQ(shown.pixel(corner), row.bordered ? frame : inside)
                << corner.x() << "," << corner.y();
        // One pixel in from two opposite corners the back colour must already show, which holds
        // the frame to a thickness of one pixel.
        EXPECT_EQ(shown.pixel(1, 1), inside);
        EXPECT_EQ(shown.pixel(right - 1, bottom - 1), inside);
    }
}

// ---- Scroll bars -----------------------------------------------------------------------------

using ScrollBarWidgets = WindowTest;

TEST_F(ScrollBarWidgets, RunTheirWayWithTheirSteps) {
    struct Row {
        const char* name;
        platform::ScrollBar& bar;
        Qt::Orientation orientation;
        int arrowStep;
    };
    const Row rows[] = {
        {"HScroll1 pans the pasted image across", window->HScroll1, Qt::Horizontal, 25},
        {"VScroll1 pans it up and down", window->VScroll1, Qt::Vertical, 25},
        {"VScroll3 moves the text image", window->VScroll3, Qt::Vertical, 10},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QScrollBar* bar = Bar(row.bar);
        EXPECT_EQ(bar->orientation(), row.orientation);
        EXPECT_EQ(bar->singleStep(), row.arrowStep);
        EXPECT_EQ(bar->pageStep(), 100);
        // A click in the trough beyond the thumb moves the value on by a page.
        const int before = row.bar.value();
        // The action goes in at the Qt widget and the value is read back through the adapter, so
        // both must move together. The bar needs at least 100 left in its range, since Qt stops
        // the value at the maximum.
        bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
        EXPECT_EQ(row.bar.value(), before + 100);
    }
}

// ---- Combo boxes -----------------------------------------------------------------------------

// Chooses an item as a user does: opens the list and clicks the item.
void ChooseWithTheMouse(QComboBox* combo, int index) {
    // The list exists on screen only once the popup is open, and its item positions count only
    // then, so the order of these steps matters. A failed ASSERT leaves this helper alone; the
    // calling test goes on to its own checks.
    combo->showPopup();
    QAbstractItemView* list = combo->view();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(list->window()));
    const QRect item = list->visualRect(list->model()->index(index, 0));
    // visualRect gives viewport coordinates, so the click goes to the viewport; sent to the list
    // widget, it could be off by the width of the list's frame.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());
}

using ComboWidgets = WindowTest;

TEST_F(ComboWidgets, ChoosingAnyItemRestylesTheTextImage) {
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window->form.widget()));
    struct Row {
        const char* name;
        platform::ComboBox& box;
        int index;
        QString item;
        std::function<void()> expectImageFont;
    };
    // Returns a check to be run after the choice. The name is copied into it, because the
    // parameter is gone by the time the check runs.
    const auto face = [&](const char* name) {
        return [&, name] { EXPECT_EQ(window->Picture9.drawingFont().face, name); };
    };
    const auto points = [&](double size) {
        return [&, size] { EXPECT_DOUBLE_EQ(window->Picture9.drawingFont().points, size); };
    };
    const Row rows[] = {
        {"the first face", window->Combo1, 0, "DejaVu Sans", face("DejaVu Sans")},
        {"the last face", window->Combo1, 4, "Liberation Serif", face("Liberation Serif")},
        {"the first size", window->Combo2, 0, "1. XX-Small", points(4)},
        {"the last size", window->Combo2, 6, "7. XX-Large", points(28)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A render sets the pointer, so a longer history stands for a render. The count is taken
        // before the click and compared as greater, not as an exact number of changes.
        const std::size_t rendersBefore = pointer.history.size();
        ChooseWithTheMouse(Combo(row.box), row.index);
        EXPECT_EQ(Combo(row.box)->currentIndex(), row.index);
        EXPECT_EQ(Combo(row.box)->lineEdit()->text(), row.item);
        EXPECT_EQ(row.box.listIndex(), row.index);
        row.expectImageFont();
        EXPECT_GT(pointer.history.size(), rendersBefore) << "the text image is not rendered";
    }
}

// An editable QComboBox by default adds the typed text as a new item on Return. The text must stay
// in the edit line while the list remains as it was.
TEST_F(ComboWidgets, TypingAndReturnAddsNoItem) {
    struct Row {
        const char* name;
        platform::ComboBox& box;
    };
    const Row rows[] = {{"the face box", window->Combo1}, {"the size box", window->Combo2}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QComboBox* combo = Combo(row.box);
        const int items = combo->count();
        combo->lineEdit()->clear();
        QTest::keyClicks(combo->lineEdit(), "Zq typed");
        QTest::keyClick(combo->lineEdit(), Qt::Key_Return);
        EXPECT_EQ(combo->count(), items);
        EXPECT_EQ(combo->findText("Zq typed"), -1);
        EXPECT_EQ(combo->lineEdit()->text(), "Zq typed");
    }
}

// The face box shows the first face in sorted order, however few the screen has.
TEST_F(ComboWidgets, FaceBoxShowsTheFirstFaceOfAnyFontList) {
    struct Row {
        const char* name;
        std::vector<std::string> fonts;
        QString shown;
    };
    // The first row lists its fonts unsorted: "Liberation Serif" comes first, yet "DejaVu Sans"
    // must show.
    const Row rows[] = {
        {"several fonts", {"Liberation Serif", "DejaVu Sans", "Liberation Mono"}, "DejaVu Sans"},
        {"exactly one font", {"Liberation Sans"}, "Liberation Sans"},
        {"no font", {}, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The fonts must be in place before SetUp, as the face box is filled while the window is
        // made.
        screen.fonts = row.fonts;
        SetUp();
        QComboBox* combo = Combo(window->Combo1);
        EXPECT_EQ(combo->count(), static_cast<int>(row.fonts.size()));
        EXPECT_EQ(combo->lineEdit()->text(), row.shown);
        // The face is shown as text only, with no item chosen in the list, even when there is just
        // one.
        EXPECT_EQ(combo->currentIndex(), -1);
    }
}

// ---- Text box --------------------------------------------------------------------------------

// After Paste Text or Clear Text the caret stands at the start of the text with nothing selected,
// and the box shows its first line.
using TextBoxWidgets = WindowTest;

TEST_F(TextBoxWidgets, PasteAndClearTextLeaveTheCaretAtTheStart) {
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window->form.widget()));
    std::string longText = "first line";
    // With the first line this makes 41. The scroll check below tells something only while the
    // text is taller than the box.
    for (int i = 0; i < 40; ++i) longText += "\r\nanother line";
    struct Row {
        const char* name;
        std::string clipboard;
        platform::CommandButton& button;
    };
    const Row rows[] = {
        {"Paste Text", longText, window->Command11},
        {"Clear Text", "", window->Command12},
    };
    QPlainTextEdit* edit = window->Text1.plainTextEdit();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        qtServices.clipboard.replace({platform::ClipboardItem::OfText(row.clipboard)});
        window->Text1.setText("some text typed by hand");
        // Puts the caret at 23, the end of the typed text, with the anchor at 0, so position and
        // selection both have to change for the checks to pass.
        edit->selectAll();  // the user's selection and caret, at the end of the old text
        row.button.press();
        // textCursor returns a copy, so it has to be fetched after the press to show the new
        // caret.
        const QTextCursor caret = edit->textCursor();
        EXPECT_EQ(caret.position(), 0);
        EXPECT_FALSE(caret.hasSelection());
        EXPECT_EQ(edit->verticalScrollBar()->value(), 0);
    }
}

// ---- Pointer ---------------------------------------------------------------------------------

// The real pointer service: the hourglass while each render runs, the default pointer after it.
class PointerTest : public WindowTest {
protected:
    // Replaces the fixture's SetUp without calling it, passing Qt's pointer service where the
    // other tests use the recording one. The services are matched by position, so their order must
    // follow the members of Services.
    void SetUp() override {
        window = std::make_unique<window::hexcol_2>(platform::Services{
            messageBox, screen, qtServices.pointer, events, qtServices.clipboard, clock, notes});
    }
    static std::optional<Qt::CursorShape> shownPointer() {
        const QCursor* cursor = QGuiApplication::overrideCursor();
        // Qt gives null when no override cursor is set, which here means the default pointer.
        if (!cursor) return std::nullopt;
        return cursor->shape();
    }
};

TEST_F(PointerTest, HourglassShowsDuringEveryRenderAndGoesAfterIt) {
    std::vector<std::optional<Qt::CursorShape>> duringRender;
    // Events are pumped in the middle of a render, which is the one moment the test can look at
    // the pointer while the render is still going.
    events.duringPump = [&] { duringRender.push_back(shownPointer()); };
    // Qt keeps override cursors on a stack, so a render that set one and did not take it off would
    // leave the hourglass behind for the check after it.
    for (int render = 1; render <= 4; ++render) {
        SCOPED_TRACE("render " + std::to_string(render));
        duringRender.clear();
        window->Command6.press();
        // Without a sample the loop below would check nothing and pass.
        ASSERT_FALSE(duringRender.empty());
        for (const std::optional<Qt::CursorShape>& shape : duringRender)
            EXPECT_EQ(shape, Qt::WaitCursor);
        EXPECT_EQ(shownPointer(), std::nullopt);
    }
}

// ---- Screen ----------------------------------------------------------------------------------

TEST(QtScreenTest, GivesThePrimaryScreensSize) {
    const platform::QtScreen screen;
    // The whole screen, not the part left free by task bars, which Qt gives as availableGeometry.
    const QRect geometry = QGuiApplication::primaryScreen()->geometry();
    EXPECT_EQ(screen.width(), geometry.width());
    EXPECT_EQ(screen.height(), geometry.height());
}

}  // namespace
}  // namespace window_test
