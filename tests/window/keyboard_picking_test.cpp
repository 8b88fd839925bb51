// Picking without a mouse: a focused colour source takes the arrow keys, which move its pick point
// one pixel (ten with Shift) and pick there as a press there would, with the point shown over the
// picture and never in it.

#include <QApplication>
#include <QImage>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <optional>
#include <ostream>
#include <string>

#include "window_fixture.h"

namespace platform {
// Found by argument-dependent lookup, so a failure shows pick points as (x, y).
inline void PrintTo(const PictureBox::AreaPixel& pixel, std::ostream* os) {
    *os << '(' << pixel.x << ", " << pixel.y << ')';
}
}  // namespace platform

namespace window_test {
namespace {

using Pixel = platform::PictureBox::AreaPixel;

// What a pick leaves: the picked colour's swatch and the raw hex that the hex display reads.
struct Picked {
    engine::ColourValue swatch;
    std::string rawHex;
    friend bool operator==(const Picked&, const Picked&) = default;
};

void PrintTo(const Picked& picked, std::ostream* os) {
    *os << engine::ToHexText(picked.swatch) << " with raw hex \"" << picked.rawHex << '"';
}

// Red tells the column and green the row, so that a pick of any other pixel shows.
QImage Pattern() {
    QImage image(300, 200, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, qRgb(x & 0xFF, y, 0x56));
    return image;
}

class KeyboardPickingTest : public ShownWindowTest {
protected:
    void SetUp() override {
        ShownWindowTest::SetUp();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window->form.widget()));
    }

    static void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }
    Picked picked() const { return {window->Picture3.backColor(), window->Label1.caption()}; }
    // Clears what a pick leaves, so that the next pick shows whether it came.
    void forgetPick() {
        window->Picture3.setBackColor(engine::MakeColour(1, 2, 3));
        window->Label1.setCaption("");
    }
    // What a press of the mouse on the pixel of the source's drawing area picks.
    Picked pressedWithTheMouse(const platform::PictureBox& source, Pixel at) {
        forgetPick();
        const QPoint inWindow =
            source.clientWidget()->mapTo(window->form.widget(), QPoint(at.x, at.y));
        QTest::mouseClick(qwindow, Qt::LeftButton, {}, inWindow);
        return picked();
    }
    void pasteThePattern() {
        qtServices.clipboard.replace(
            {platform::ClipboardItem::OfBitmap(platform::Bitmap(Pattern()))});
        window->Command3.press();
    }
};

using window::hexcol_2;

struct Source {
    const char* name;
    platform::PictureBox& (*picture)(hexcol_2&);
    bool pasted;  // the pasted image, shown over the palette first
};

const Source kSources[] = {
    {"the palette", [](hexcol_2& w) -> platform::PictureBox& { return w.Picture1; }, false},
    {"the tint strip", [](hexcol_2& w) -> platform::PictureBox& { return w.Picture2; }, false},
    {"the blend bar", [](hexcol_2& w) -> platform::PictureBox& { return w.Picture12; }, false},
    {"the pasted image", [](hexcol_2& w) -> platform::PictureBox& { return w.Picture5; }, true},
};

// Each key moves the point and picks what a press of the mouse on the point's pixel picks.
TEST_F(KeyboardPickingTest, ArrowKeysMoveThePickPointAndPickThereAsAPressWould) {
    struct Step {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int right, down;
    };
    const Step steps[] = {{Qt::Key_Right, Qt::NoModifier, 1, 0},
                          {Qt::Key_Down, Qt::NoModifier, 0, 1},
                          {Qt::Key_Left, Qt::ShiftModifier, -10, 0},
                          {Qt::Key_Up, Qt::NoModifier, 0, -1},
                          {Qt::Key_Right, Qt::ShiftModifier, 10, 0}};
    for (const Source& source : kSources) {
        SCOPED_TRACE(source.name);
        if (source.pasted) pasteThePattern();
        platform::PictureBox& picture = source.picture(*window);
        picture.widget()->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(picture.pickPoint()) << "focus shows no pick point";
        for (const Step& step : steps) {
            const Pixel from = *picture.pickPoint();
            forgetPick();
            key(step.key, step.modifiers);
            const Pixel to{from.x + step.right, from.y + step.down};
            ASSERT_EQ(picture.pickPoint(), to);
            const Picked byKey = picked();
            EXPECT_NE(byKey.rawHex, "") << "the key picked nothing";
            EXPECT_EQ(byKey, pressedWithTheMouse(picture, to));
        }
    }
}

// A palette that has the focus when the viewport covers it, by Paste Image or the toggle, hands
// the focus to the pasted image: its keys would pick from a picture no longer seen.
TEST_F(KeyboardPickingTest, TheKeysNeverPickFromAPaletteThePastedImageCovers) {
    for (const char* cover : {"Paste Image", "the toggle back to the image"}) {
        SCOPED_TRACE(cover);
        if (std::string(cover) == "Paste Image") {
            window->Picture1.widget()->setFocus(Qt::TabFocusReason);
            pasteThePattern();
        } else {
            window->Command5.press();  // back to the palette
            window->Picture1.widget()->setFocus(Qt::TabFocusReason);
            window->Command5.press();  // the image again
        }
        ASSERT_FALSE(window->Picture1.hasFocus());
        ASSERT_TRUE(window->Picture5.hasFocus());
        forgetPick();
        key(Qt::Key_Right);
        const Pixel at = *window->Picture5.pickPoint();
        EXPECT_EQ(picked().swatch, window->Picture5.point(at.x, at.y));
    }
}

// Focus puts the point in the middle of what is seen; from then on it stays there, and a press
// of the mouse moves it to the pixel pressed.
TEST_F(KeyboardPickingTest, ThePointStartsInTheMiddleStaysInSightAndFollowsTheMouse) {
    window->Picture1.widget()->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(window->Picture1.pickPoint(), (Pixel{104, 39}));  // of 209 x 79
    for (int i = 0; i < 12; ++i) key(Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(window->Picture1.pickPoint(), (Pixel{0, 39}));
    for (int i = 0; i < 10; ++i) key(Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(window->Picture1.pickPoint(), (Pixel{0, 78}));

    pressedWithTheMouse(window->Picture1, {20, 30});
    key(Qt::Key_Right);
    EXPECT_EQ(window->Picture1.pickPoint(), (Pixel{21, 30}));
    EXPECT_EQ(picked().swatch, window->Picture1.point(21, 30));

    // Of a pasted image larger than its viewport, the point stays where the image is seen and a
    // press there reaches the image.
    pasteThePattern();
    window->Picture5.widget()->setFocus(Qt::TabFocusReason);
    for (int i = 0; i < 30; ++i) {
        key(Qt::Key_Right, Qt::ShiftModifier);
        key(Qt::Key_Down, Qt::ShiftModifier);
    }
    const Pixel corner = *window->Picture5.pickPoint();
    EXPECT_LT(corner.x, 209 - 16);
    EXPECT_LT(corner.y, 79 - 16);
    const Picked byKey = picked();
    EXPECT_EQ(byKey.swatch, engine::MakeColour(corner.x, corner.y, 0x56));
    EXPECT_EQ(pressedWithTheMouse(window->Picture5, corner), byKey);
}

// The mark is a black ring around a white one, over the picture, with the picked pixel and its
// neighbours showing; the image never holds it, and it goes with the focus.
TEST_F(KeyboardPickingTest, ThePickPointShowsOverThePictureWhileTheSourceHasTheFocus) {
    platform::PictureBox& palette = window->Picture1;
    const QImage before = palette.image().toQImage();
    palette.widget()->setFocus(Qt::TabFocusReason);
    key(Qt::Key_Right);
    const Pixel at = *palette.pickPoint();
    const auto shown = [&] { return palette.clientWidget()->grab().toImage(); };
    const auto colourOf = [](const QImage& image, int x, int y) {
        return image.pixel(x, y) & 0xFFFFFF;
    };
    QImage screen = shown();
    EXPECT_EQ(colourOf(screen, at.x - 3, at.y), 0x000000u);
    EXPECT_EQ(colourOf(screen, at.x + 3, at.y + 3), 0x000000u);
    EXPECT_EQ(colourOf(screen, at.x, at.y - 2), 0xFFFFFFu);
    EXPECT_EQ(colourOf(screen, at.x + 2, at.y + 2), 0xFFFFFFu);
    for (const QPoint inside : {QPoint(0, 0), QPoint(1, 1), QPoint(-1, 1)})
        EXPECT_EQ(colourOf(screen, at.x + inside.x(), at.y + inside.y()),
                  colourOf(before, at.x + inside.x(), at.y + inside.y()));
    EXPECT_TRUE(palette.image().toQImage() == before) << "the mark went into the image";

    key(Qt::Key_Tab);
    ASSERT_NE(QApplication::focusWidget(), palette.widget());
    screen = shown();
    EXPECT_EQ(colourOf(screen, at.x - 3, at.y), colourOf(before, at.x - 3, at.y));
    EXPECT_EQ(colourOf(screen, at.x, at.y - 2), colourOf(before, at.x, at.y - 2));
}

}  // namespace
}  // namespace window_test
