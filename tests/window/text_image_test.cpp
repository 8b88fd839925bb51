#include <QPlainTextEdit>
#include <QTest>
#include <QTextCursor>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/blend.h"
#include "platform/whole_text_history.h"
#include "tests/engine/colour_printing.h"
#include "tests/platform/printed_text.h"
#include "tests/platform/wheel.h"
#include "window/appearance.h"
#include "window_fixture.h"

namespace window_test {
namespace {

using platform_test::kNotch;
using platform_test::Print;
using platform_test::TextWidth;
using platform_test::TurnWheel;

using engine::ColourValue;
using engine::MakeColour;
using engine_test::ToRgb;

// Colours have no order of their own; a set of them is kept in the order of their numbers.
struct ByNumber {
    // Two values with the same number count as one entry, so a set holds each colour once.
    bool operator()(ColourValue a, ColourValue b) const { return a.value() < b.value(); }
};
using ColourSet = std::set<ColourValue, ByNumber>;

constexpr int kFrame = window::kTextFrameHeight;
constexpr int kLargestScrollMaximum = platform::kScrollHighest;
constexpr int kLargestSize = 6;  // "7. XX-Large", 28 points
// A position in the size list like the one above, not a size in points; position 0 is 4 points.
constexpr int kSmallestSize = 0;
// Red to blue: every column's red and blue add up to 255, so an edge pixel of a glyph, a blend
// of its colour with the black background, never equals the full colour of another column.
constexpr ColourValue kRed{0x0000FF};
// Red is the lowest byte of a colour number and blue the highest.
constexpr ColourValue kBlue{0xFF0000};

// The helpers read the picture, font and strip as they are at the moment of the call, so a test
// has to choose its font and blend before it asks for widths, heights or samples.
class TextImageTest : public WindowTest {
protected:
    void blend(ColourValue start, ColourValue end) {
        window->Picture10.setBackColor(start);
        window->Picture11.setBackColor(end);
        // The press makes the strip from the two end colours, so it has to come after both are
        // set.
        window->Command15.press();
    }
    // Bold at 28 points in screen font 0; each choice renders.
    void useLargeBoldFont() {
        // This button is a toggle: calling the helper twice on the same window would switch bold
        // off again.
        window->Command20.press();
        window->Combo2.choose(kLargestSize);
    }
    void render(const std::string& text) {
        window->Text1.setText(text);
        // Setting the text only fills the box; the press renders it, and the tests read the
        // picture as soon as it returns.
        window->Command6.press();
    }
    int lineHeight() const { return window->Picture9.textHeight(); }
    int widthOf(std::string_view character) const { return TextWidth(window->Picture9, character); }
    // The colour due to character i of n, counted from 1. It is read from the strip as it stands,
    // so it follows the latest blend; value() throws if the column lies outside the strip.
    ColourValue sample(int n, int i) const {
        return window->Picture12.point(engine::TextSampleColumn(n, i), window::kSamplingRow)
            .value();
    }
    ColourSet coloursIn(int left, int top, int width, int height) const {
        ColourSet colours;
        for (int y = top; y < top + height; ++y)
            for (int x = left; x < left + width; ++x)
                if (auto c = window->Picture9.point(x, y)) colours.insert(*c);
        return colours;
    }
    // Blank means filled with the picture's present background colour, whichever that is, so this
    // also works after the background has been changed.
    bool pictureIsBlank() const {
        const platform::Bitmap image = window->Picture9.image();
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) != window->Picture9.backColor()) return false;
        return true;
    }
    // The history keeps growing during a test, so a test that has already rendered must note the
    // count beforehand and compare with that.
    int hourglasses() const {
        return static_cast<int>(std::count(pointer.history.begin(), pointer.history.end(),
                                           platform::Pointer::Hourglass));
    }
    // The characters as the picture prints them one by one on its first line, each in its
    // sample: the single layout that the render must give.
    QImage printedOneByOne(const std::vector<std::string>& characters) const {
        // Size, background and font are copied from Picture9 as they are now, so this must be
        // called before anything changes after the render. The equal width also makes both
        // pictures end their lines at the same edge.
        platform::PictureBox reference(window->form, false);
        reference.setGeometry(0, 0, window->Picture9.width(), window->Picture9.height());
        reference.setBackColor(window->Picture9.backColor());
        reference.setDrawingFont(window->Picture9.drawingFont());
        const int n = static_cast<int>(characters.size());
        for (int i = 1; i <= n; ++i) {
            reference.setForeColor(sample(n, i));
            Print(reference, characters[static_cast<std::size_t>(i - 1)]);
        }
        return reference.image().toQImage();
    }
    // Checks the rendered picture against the characters printed one by one, and that every
    // glyph holds pixels of its own sample and none of another character's.
    void expectDrawnInTheirSamples(const std::vector<std::string>& characters) {
        // Compared inside EXPECT_TRUE, so a failure does not try to print two whole images.
        EXPECT_TRUE(window->Picture9.image().toQImage() == printedOneByOne(characters));
        const int n = static_cast<int>(characters.size());
        int x = 0;
        for (int i = 1; i <= n; ++i) {
            const std::string& c = characters[static_cast<std::size_t>(i - 1)];
            const int width = widthOf(c);
            if (c != " " && c != "\t") {  // blanks leave no mark
                const ColourSet colours = coloursIn(x, 0, width, lineHeight());
                EXPECT_TRUE(colours.count(sample(n, i)))
                    << "character " << i << " lacks its colour " << ToRgb(sample(n, i));
                for (int j = 1; j <= n; ++j) {
                    // Characters whose samples are the same colour cannot be told apart by their
                    // pixels, so such pairs are skipped.
                    if (j == i || sample(n, j) == sample(n, i)) continue;
                    EXPECT_FALSE(colours.count(sample(n, j)))
                        << "character " << i << " shows the colour of character " << j;
                }
            }
            // Blanks move the position on too. There is no wrapping here, so the characters must
            // all fit on the first line.
            x += width;
        }
    }
    // One H per line with line ends only between them: Lines(10) has nine line ends and none after
    // the last H.
    static std::string Lines(int count) {
        std::string text = "H";
        for (int i = 1; i < count; ++i) text += "\r\nH";
        return text;
    }
};

TEST_F(TextImageTest, PictureFitsItsLastLineAndTheScrollBarFollows) {
    useLargeBoldFont();
    render("Hi");
    EXPECT_EQ(window->Picture9.height(), kFrame);
    EXPECT_FALSE(window->VScroll3.visible());

    const int tall = 10 * lineHeight();
    // The test means something only if ten lines are taller than the frame, which depends on the
    // font in use.
    ASSERT_GT(tall, kFrame);
    render(Lines(10));
    EXPECT_EQ(window->Picture9.height(), tall);
    EXPECT_TRUE(window->VScroll3.visible());
    EXPECT_EQ(window->VScroll3.max(), tall - kFrame);
    const QImage first = window->Picture9.image().toQImage();
    window->Command6.press();
    EXPECT_TRUE(window->Picture9.image().toQImage() == first)
        << "a second render changed the image";

    window->VScroll3.setValue(window->VScroll3.max());
    EXPECT_EQ(window->Picture9.top(), kFrame - tall)
        << "the bottom edge lies a frame below the top";

    // The bar stands at its end when the short text comes, so this render has to bring both its
    // value and the picture's top back to 0, not merely hide the bar.
    render("Hi");
    EXPECT_EQ(window->Picture9.height(), kFrame);
    EXPECT_FALSE(window->VScroll3.visible());
    EXPECT_EQ(window->VScroll3.value(), 0);
    EXPECT_EQ(window->Picture9.top(), 0);
}

// With the picture at its frame's height, a last line without a line end below the frame's
// bottom made no line end that grows the picture, and was cut off.
TEST_F(TextImageTest, LastLineReachingBelowTheFrameIsNotCutOff) {
    // With both ends red every sample is red, so the check at the end can look for one colour
    // whichever character it finds.
    blend(kRed, kRed);
    useLargeBoldFont();
    const int h = lineHeight();
    // The division rounds down. In a frame 185 high with lines of 40 it gives 4, and the fifth
    // line ends at 200.
    const int lines = kFrame / h + 1;  // the last one starts inside the frame and ends below it
    ASSERT_GT(lines * h, kFrame);
    render(Lines(lines));
    EXPECT_EQ(window->Picture9.height(), lines * h);
    EXPECT_TRUE(window->VScroll3.visible());
    EXPECT_EQ(window->VScroll3.max(), lines * h - kFrame);
    // Looks only at the strip of the picture below the frame's height, where the foot of the last
    // H must have left red pixels.
    EXPECT_TRUE(coloursIn(0, kFrame, widthOf("H"), lines * h - kFrame).count(kRed));
}

TEST_F(TextImageTest, LineEndsMoveThePrintPosition) {
    struct Case {
        const char* name;
        const char* text;
        int line;
        int lettersAcross;
    };
    const Case cases[] = {
        {"carriage return and line feed break once", "H\r\nH", 1, 1},
        {"a line feed alone breaks the line", "H\nH", 1, 1},
        {"a carriage return alone neither breaks nor moves", "H\rH", 0, 2},
        {"two line ends leave an empty line", "H\r\n\r\nH", 2, 1},
        {"a line end before trailing spaces counts", "H\r\n   ", 1, 0},
    };
    useLargeBoldFont();
    for (const Case& c : cases) {
        render(c.text);
        EXPECT_EQ(window->Picture9.currentY(), c.line * lineHeight()) << c.name;
        EXPECT_EQ(window->Picture9.currentX(), c.lettersAcross * widthOf("H")) << c.name;
    }
}

TEST_F(TextImageTest, AWordLongerThanTheLineIsSplitWhereItWouldCrossTheEdge) {
    useLargeBoldFont();
    // Rounded down to whole letters: in a picture 193 wide with an H of 20, nine letters end at
    // 180 and a tenth would end at 200.
    const int perLine = window->Picture9.scaleWidthPixels() / widthOf("H");
    render(std::string(static_cast<std::size_t>(perLine), 'H'));
    // A line that is just full must not break yet; the next character is what starts a new line.
    EXPECT_EQ(window->Picture9.currentY(), 0);
    EXPECT_EQ(window->Picture9.currentX(), perLine * widthOf("H"));
    render(std::string(static_cast<std::size_t>(perLine + 1), 'H'));
    EXPECT_EQ(window->Picture9.currentY(), lineHeight());
    EXPECT_EQ(window->Picture9.currentX(), widthOf("H"));
}

TEST_F(TextImageTest, EveryCharacterIsDrawnOnceInItsOwnSample) {
    struct Case {
        const char* name;
        const char* text;
        std::vector<std::string> counted;
    };
    // The last field lists the characters that share the strip. The sample column depends on how
    // many there are, so a trailing space wrongly counted would shift the colours of the letters
    // before it.
    const Case cases[] = {
        {"letters", "HIHI", {"H", "I", "H", "I"}},
        {"trailing spaces are neither drawn nor counted", "HI   ", {"H", "I"}},
        {"a trailing tab is counted", "HI\t", {"H", "I", "\t"}},
        {"leading spaces take their own samples", "  HI", {" ", " ", "H", "I"}},
        {"a letter with a combining accent is one character", "e\xCC\x81H", {"e\xCC\x81", "H"}},
        {"a tab is drawn as the font draws it", "H\tI", {"H", "\t", "I"}},
    };
    blend(kRed, kBlue);
    useLargeBoldFont();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        render(c.text);
        expectDrawnInTheirSamples(c.counted);
    }
}

// Qt's text measuring expanded a tab to its default tab stop, 80 pixels at every size.
TEST_F(TextImageTest, ATabIsAsWideAsTheFontMakesItAtEverySize) {
    blend(kRed, kBlue);
    for (int size : {kSmallestSize, kLargestSize}) {
        SCOPED_TRACE(window->Combo2.list(size));
        window->Combo2.choose(size);
        // Measured after the size is chosen, as the width belongs to the picture's present font.
        const int tab = widthOf("\t");
        EXPECT_EQ(tab, widthOf(" ")) << "the screen fonts here have no tab of their own";
        render("\tH");
        EXPECT_EQ(window->Picture9.currentX(), tab + widthOf("H"));
        EXPECT_TRUE(window->Picture9.image().toQImage() == printedOneByOne({"\t", "H"}));
        // A line indented by two tabs that fits the width stays one line.
        const int letters = (window->Picture9.scaleWidthPixels() - 2 * tab) / widthOf("H");
        render("\t\t" + std::string(static_cast<std::size_t>(letters), 'H'));
        EXPECT_EQ(window->Picture9.currentY(), 0);
    }
}

// The box gave its own line ends and plain spaces after the first keystroke anywhere.
TEST_F(TextImageTest, PastedTextKeepsItsCharactersThroughAnEditElsewhere) {
    // A lone carriage return, a line separator and a no-break space: Qt's plain text output turns
    // the last two into a line feed and an ordinary space.
    const std::string pasted = "one\rtwo\u2028three\u00A0";
    window->Combo2.choose(kSmallestSize);
    qtServices.clipboard.replace({platform::ClipboardItem::OfText(pasted)});
    window->Command11.press();
    QPlainTextEdit* edit = window->Text1.plainTextEdit();
    QTextCursor cursor(edit->document());
    cursor.setPosition(1);
    // A QTextCursor is a separate object, so moving it does nothing in the box until it is set
    // back. Position 1 lies inside "one", away from the special characters.
    edit->setTextCursor(cursor);
    QTest::keyClicks(edit, "x");
    // The typed letter is taken out again, so the text must equal what was pasted, character for
    // character.
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_EQ(window->Text1.text(), pasted);
    window->Command6.press();
    // Neither the carriage return nor the line separator starts a new line in the image.
    EXPECT_EQ(window->Picture9.currentY(), 0) << "the image draws one line";
}

TEST_F(TextImageTest, ASelectionIsRenderedAloneUnlessItIsBlank) {
    struct Case {
        const char* name;
        const char* text;
        int start;
        int length;
        std::vector<std::string> counted;
    };
    // Starts count from 0. In "HI  HI", three characters from 1 are "I" and two spaces, which
    // leaves "I"; two characters from 2 are only spaces, so the whole text is used with its inner
    // spaces counted.
    const Case cases[] = {
        {"the selection", "HIHI", 1, 2, {"I", "H"}},
        {"the selection without its trailing spaces", "HI  HI", 1, 3, {"I"}},
        {"a blank selection is not used", "HI  HI", 2, 2, {"H", "I", " ", " ", "H", "I"}},
    };
    blend(kRed, kBlue);
    useLargeBoldFont();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        window->Text1.setText(c.text);
        // The selection refers to the text just set, so it has to be made after it.
        window->Text1.select(c.start, c.length);
        window->Command6.press();
        expectDrawnInTheirSamples(c.counted);
    }
}

// Nothing had been drawn yet, so the first character's sample, black, also equals "no colour
// yet" taken as black: the character kept the start drawing colour, red.
TEST_F(TextImageTest, FirstCharacterInBlackIsNotDrawnInTheStartColour) {
    window->Command10.press();  // the picked colour, white at start, as the background
    blend(engine::kBlack, engine::kBlack);
    useLargeBoldFont();
    render("H");
    const ColourSet colours = coloursIn(0, 0, widthOf("H"), lineHeight());
    EXPECT_TRUE(colours.count(engine::kBlack));
    // window::kRed is the picture's drawing colour at start-up, before any character has set
    // another.
    EXPECT_FALSE(colours.count(window::kRed));
}

TEST_F(TextImageTest, BlankTextClearsThePictureAndLeavesItsHeightAndScrollBar) {
    useLargeBoldFont();
    render(Lines(10));
    const int height = window->Picture9.height();
    const int maximum = window->VScroll3.max();
    // An empty text and one of spaces only are both blank. Neither sets the height back to the
    // frame, unlike Clear Text.
    for (const char* blank : {"", "    "}) {
        render(blank);
        EXPECT_TRUE(pictureIsBlank()) << '"' << blank << '"';
        EXPECT_EQ(window->Picture9.height(), height);
        EXPECT_TRUE(window->VScroll3.visible());
        EXPECT_EQ(window->VScroll3.max(), maximum);
    }
}

TEST_F(TextImageTest, TogglesSwitchOnAtTheFirstPressAndOverAtEveryOther) {
    struct Toggle {
        const char* name;
        platform::CommandButton& button;
        const char* onCaption;
        const char* offCaption;
        // A pointer to the member of FontSpec that this button switches, so one loop can check
        // italic and bold alike.
        bool platform::FontSpec::*style;
    };
    const Toggle toggles[] = {
        {"Italic", window->Command19, "ITALIC", "Italic", &platform::FontSpec::italic},
        {"Bold", window->Command20, "BOLD", "Bold", &platform::FontSpec::bold},
    };
    for (const Toggle& t : toggles) {
        // Three presses go on, off and on again. Italic is therefore still on while Bold is
        // tested, which does no harm, as each row looks at its own style only.
        for (int press = 1; press <= 3; ++press) {
            SCOPED_TRACE(std::string(t.name) + " press " + std::to_string(press));
            const int rendersBefore = hourglasses();
            t.button.press();
            const bool on = press % 2 == 1;
            EXPECT_EQ(t.button.caption(), on ? t.onCaption : t.offCaption);
            EXPECT_EQ(t.button.font().*t.style, on);
            EXPECT_EQ(window->Picture9.drawingFont().*t.style, on);
            // Each press must render exactly once, without the render button.
            EXPECT_EQ(hourglasses(), rendersBefore + 1);
        }
    }
}

TEST_F(TextImageTest, SizeWithoutAFaceUsesScreenFontZeroNotTheFirstName) {
    window->Command19.press();
    window->Combo2.choose(kLargestSize);
    EXPECT_EQ(window->Combo1.text(), "DejaVu Sans");
    // The fields are face, points, bold and italic. The box shows "DejaVu Sans" but has no
    // selection, so the face is the screen's first font, "Liberation Serif".
    EXPECT_EQ(window->Picture9.drawingFont(),
              (platform::FontSpec{screen.fonts[0], 28, false, true}));
}

TEST_F(TextImageTest, FaceWithoutASizeRendersAtFourPointsAndKeepsTheToggles) {
    window->Command20.press();
    // The list is sorted, so the position is looked up by name. The loop ends only because
    // FixedScreen has this font.
    int mono = 0;
    while (window->Combo1.list(mono) != "Liberation Mono") ++mono;
    const int rendersBefore = hourglasses();
    window->Combo1.choose(mono);
    EXPECT_EQ(window->Picture9.drawingFont(),
              (platform::FontSpec{"Liberation Mono", 4, true, false}));
    EXPECT_EQ(hourglasses(), rendersBefore + 1);

    // Position 3 is "4. Medium", 16 points. Face and bold must both survive the change of size.
    window->Combo2.choose(3);
    EXPECT_EQ(window->Picture9.drawingFont(),
              (platform::FontSpec{"Liberation Mono", 16, true, false}));
}

TEST_F(TextImageTest, BackgroundColourAlsoColoursTheFrame) {
    const ColourValue teal = MakeColour(0, 128, 128);
    // Picture3 holds the picked colour, which the button below takes as the new background.
    window->Picture3.setBackColor(teal);
    window->Command10.press();
    EXPECT_EQ(ToRgb(window->Picture9.backColor()), ToRgb(teal));
    EXPECT_EQ(ToRgb(window->Picture15.backColor()), ToRgb(teal));
    // The picture starts 8 pixels from the frame's left edge, so x = 2 lies on the frame itself.
    EXPECT_EQ(ToRgb(window->Picture15.point(2, 100).value()), ToRgb(teal)) << "left of the picture";
    // Near the bottom right corner of the picture, away from the text at the top left.
    EXPECT_EQ(ToRgb(window->Picture9.point(190, 180).value()), ToRgb(teal));
    EXPECT_EQ(hourglasses(), 1);
}

TEST_F(TextImageTest, PasteTextRendersTheClipboardText) {
    qtServices.clipboard.replace({platform::ClipboardItem::OfText("pasted")});
    // One press both fills the box and renders; the render button is not used.
    window->Command11.press();
    EXPECT_EQ(window->Text1.text(), "pasted");
    EXPECT_EQ(hourglasses(), 1);
}

TEST_F(TextImageTest, TextReplacedFromAnEmptyClipboardOrClearedComesBackWithUndo) {
    struct Case {
        const char* name;
        std::function<void()> replace;
    };
    const Case cases[] = {
        {"Paste Text with nothing to paste", [&] { window->Command11.press(); }},
        {"Clear Text", [&] { window->Command12.press(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The clipboard is emptied for both cases, so that Paste Text has nothing to put in the
        // box and leaves it empty.
        qtServices.clipboard.clear();
        window->Text1.setText("typed by hand");
        c.replace();
        EXPECT_EQ(window->Text1.text(), "");
        // Undo is asked for with a real Ctrl+Z at the Qt box, so its key handling is tested too.
        QTest::keyClick(window->Text1.plainTextEdit(), Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(window->Text1.text(), "typed by hand");
    }
}

// The undo history is bounded by its memory: past the bound it still brings back the text of the
// last Clear Text, and the one before the last paste.
TEST_F(TextImageTest, ALargeTextClearedAfterManyRoundsComesBackWithUndo) {
    std::string large;
    // Each ASCII character takes two bytes as UTF-16, so dividing by the size of char16_t gives a
    // text that fills the whole bound by itself.
    while (large.size() < platform::WholeTextHistory::kHistoryBytes / sizeof(char16_t))
        large += std::string(1000, 'x') + "\n";
    window->Text1.setText("typed by hand");
    for (const char* round : {"1", "2", "3", "4"}) {
        // The digit in front tells the rounds apart, so the undo below must bring back the text of
        // round 4 and not an earlier one of the same length.
        window->Text1.setText(round + large);
        window->Command12.press();
    }
    QPlainTextEdit* box = window->Text1.plainTextEdit();
    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(window->Text1.text() == "4" + large);
    // The second undo goes back to before round 4 set its text, which is the empty box left by the
    // clearing in round 3.
    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(window->Text1.text(), "");
}

// One base with millions of combining marks kept the window deaf while Qt shaped it. The image
// draws a character with at most 30 marks; the HTML keeps every one.
TEST_F(TextImageTest, ACharacterIsDrawnWithAtMostThirtyMarksAndItsHtmlKeepsThemAll) {
    // The final "b" shows that what follows the marked character is still drawn.
    const auto withMarks = [](int marks) {
        std::string text = "a";
        for (int i = 0; i < marks; ++i) text += "\xCC\x81";  // U+0301
        return text + "b";
    };
    useLargeBoldFont();
    render(withMarks(30));
    const QImage thirty = window->Picture9.image().toQImage();
    render(withMarks(29));
    // If 29 and 30 marks looked the same, the comparison with 400 marks below could not show where
    // the limit lies.
    EXPECT_FALSE(window->Picture9.image().toQImage() == thirty) << "each of 30 marks is drawn";
    render(withMarks(400));
    // The 370 marks beyond the limit must leave no trace in the image.
    EXPECT_TRUE(window->Picture9.image().toQImage() == thirty);
    window->Command13.press();
    EXPECT_NE(qtServices.clipboard.text().find(withMarks(400)), std::string::npos);
}

TEST_F(TextImageTest, PasteTextWithNothingToPasteKeepsTheImage) {
    useLargeBoldFont();
    render("Hi");
    const QImage before = window->Picture9.image().toQImage();
    // Compared again after the paste: the box becomes empty, but no render may start, so the count
    // must not move.
    const int renders = hourglasses();
    qtServices.clipboard.clear();
    window->Command11.press();
    EXPECT_TRUE(window->Picture9.image().toQImage() == before);
    EXPECT_EQ(hourglasses(), renders);
}

TEST_F(TextImageTest, ClearTextEmptiesThePictureAndLeavesTheScrollBarUntilTheNextRender) {
    window->show();
    // A Qt widget reports focus only in an active window, so the focus check below needs the
    // window shown and active first.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window->form.widget()));
    useLargeBoldFont();
    render(Lines(10));
    const int maximum = window->VScroll3.max();
    window->Command12.press();
    EXPECT_EQ(window->Text1.text(), "");
    EXPECT_TRUE(window->Text1.hasFocus());
    EXPECT_EQ(window->Picture9.height(), kFrame);
    EXPECT_TRUE(pictureIsBlank());
    // The bar keeps its old range although the picture is back at the frame's height; the next
    // render is what brings the two together again.
    EXPECT_TRUE(window->VScroll3.visible());
    EXPECT_EQ(window->VScroll3.max(), maximum);

    render("Hi");
    EXPECT_FALSE(window->VScroll3.visible());
}

TEST_F(TextImageTest, ScrollBarMovesThePictureInsideTheFrame) {
    useLargeBoldFont();
    render(Lines(10));
    for (int value : {0, 37, window->VScroll3.max()}) {
        window->VScroll3.setValue(value);
        // Scrolling moves the whole picture up behind its frame, so its top is the bar's value
        // with the sign changed, and its left edge stays at 8.
        EXPECT_EQ(window->Picture9.top(), -value);
        EXPECT_EQ(window->Picture9.left(), 8);
    }
}

// The wheel over the text image, or over its frame beside it, moves the bar by its arrow step of
// 10 while the bar is shown; the image has no across, so Shift moves nothing.
TEST_F(TextImageTest, WheelScrollsTheTextImageByTheArrowStepWhileItsBarIsShown) {
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window->form.widget()));
    // A widget has no window handle before its native window exists, so this is read after the
    // window has been shown.
    QWindow* qwindow = window->form.widget()->windowHandle();
    // Wheel events are sent to the top-level window, so a point inside a picture has to be turned
    // into the form's coordinates.
    const auto at = [&](const platform::PictureBox& picture, QPoint point) {
        return picture.clientWidget()->mapTo(window->form.widget(), point);
    };
    const QPoint onImage = at(window->Picture9, {100, 60});
    const QPoint onFrameBeside = at(window->Picture15, {3, 100});

    render("short");
    TurnWheel(qwindow, onImage, {0, -kNotch});
    EXPECT_EQ(window->Picture9.top(), 0) << "nothing to scroll while the bar is hidden";

    useLargeBoldFont();
    render(Lines(10));
    ASSERT_TRUE(window->VScroll3.visible());
    // A negative turn scrolls down: two notches of 10 put the bar at 20, and one notch back leaves
    // 10.
    TurnWheel(qwindow, onImage, {0, -2 * kNotch});
    EXPECT_EQ(window->VScroll3.value(), 20);
    EXPECT_EQ(window->Picture9.top(), -20);
    TurnWheel(qwindow, onFrameBeside, {0, kNotch});
    EXPECT_EQ(window->Picture9.top(), -10);
    TurnWheel(qwindow, onImage, {0, -kNotch}, Qt::ShiftModifier);
    // A sideways turn must do no more than the turn with Shift above, so the top stays at -10.
    TurnWheel(qwindow, onImage, {-kNotch, 0});
    EXPECT_EQ(window->Picture9.top(), -10);
    TurnWheel(qwindow, onImage, {0, -1000 * kNotch});
    EXPECT_EQ(window->VScroll3.value(), window->VScroll3.max()) << "it stops at the end";
    EXPECT_EQ(window->Picture9.top(), -window->VScroll3.max());
}

TEST_F(TextImageTest, TextTallerThanTheScrollRangeEndsWithItsLastWholeLine) {
    struct Case {
        const char* name;
        int size;
        std::string text;
    };
    // Each repeat ends its own line, so the height of the text is set by the number of lines and
    // not by wrapping.
    std::string megabyte;
    while (megabyte.size() < (1u << 20)) megabyte += "a line of words to render\r\n";
    const Case cases[] = {
        {"one long word at 28 points", kLargestSize, std::string(200000, 'H')},
        {"a megabyte of lines at 4 points", kSmallestSize, megabyte},
    };
    // With a single sample colour, more than one colour in the last line can only mean that glyphs
    // were drawn over the background.
    blend(kRed, kRed);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        window->Combo2.choose(c.size);
        render(c.text);
        const int height = window->Picture9.height();
        const int h = lineHeight();
        EXPECT_LE(height, kFrame + kLargestScrollMaximum);
        // Together with the check above this pins the height to the last whole line that fits.
        // With a limit of 1000 and lines of 45, that is 22 lines or 990, as one more would end at
        // 1035.
        EXPECT_GT(height + h, kFrame + kLargestScrollMaximum) << "room for another line";
        EXPECT_EQ(height % h, 0) << "whole lines";
        EXPECT_EQ(window->VScroll3.max(), height - kFrame);
        EXPECT_GT(coloursIn(0, height - h, window->Picture9.width(), h).size(), 1u)
            << "the last line is drawn";
        // Only the picture is cut short; the box keeps the full text.
        EXPECT_EQ(window->Text1.text(), c.text);
    }
}

// Runs an action inside the render's letting through of pending events, at each point where it
// does that in turn; afterwards the window must show what a fresh render of its state shows.
class ActionDuringRenderTest : public TextImageTest {
protected:
    // A test also calls this again between its cases, so it has to restore the same starting state
    // whatever the last case did.
    void SetUp() override {
        TextImageTest::SetUp();
        blend(kRed, kBlue);
        window->Combo2.choose(kSmallestSize);
        window->Text1.setText(text);
    }
    int pumpsOfOneRender() {
        // Choosing a size in SetUp renders as well, so the count is reset to leave only the pumps
        // of this press. The stepping clock makes that number repeatable.
        events.count = 0;
        window->Command6.press();
        return events.count;
    }
    void runDuringPump(int pump, std::function<void()> action) {
        events.count = 0;
        bool done = false;
        events.duringPump = [this, pump, action, done]() mutable {
            if (done || events.count != pump) return;
            // Set before the action runs: the action may cause events to be pumped again, which
            // calls this hook from inside itself, and it must not start a second time.
            done = true;
            action();
        };
    }
    struct Shown {
        QImage image;
        int height;
        int top;
        int maximum;
        bool scrollBar;
        // Compares member by member; two images are equal when their contents are, not only when
        // they share data.
        bool operator==(const Shown&) const = default;
    };
    Shown shown() const {
        return {window->Picture9.image().toQImage(), window->Picture9.height(),
                window->Picture9.top(), window->VScroll3.max(), window->VScroll3.visible()};
    }
    // Every word carries its own number, so a piece of text drawn in the wrong place would show in
    // the image.
    std::string text = [] {
        std::string t;
        for (int i = 0; t.size() < 40000; ++i) t += "Huevane " + std::to_string(i) + " ";
        return t;
    }();
};

TEST_F(ActionDuringRenderTest, ActionsInTheMiddleOfARenderLeaveWhatAFreshRenderShows) {
    struct Case {
        const char* name;
        std::function<void()> action;
        std::function<void()> alsoExpect;
    };
    const auto nothingMore = [] {};
    const Case cases[] = {
        {"a render of another text",
         [&] {
             window->Text1.setText("another text");
             window->Command6.press();
         },
         nothingMore},
        {"Reverse", [&] { window->Command14.press(); }, nothingMore},
        {"a new background colour",
         [&] {
             window->Picture3.setBackColor(MakeColour(0, 80, 0));
             window->Command10.press();
         },
         nothingMore},
        {"the same background colour again", [&] { window->Command10.press(); }, nothingMore},
        {"a larger font", [&] { window->Combo2.choose(kLargestSize); }, nothingMore},
        {"Paste Text",
         [&] {
             qtServices.clipboard.replace({platform::ClipboardItem::OfText("pasted\r\ntext")});
             window->Command11.press();
         },
         nothingMore},
        // The render ends there: nothing more is drawn and the scroll bar stays as it was.
        {"Clear Text", [&] { window->Command12.press(); },
         [&] {
             EXPECT_TRUE(pictureIsBlank());
             EXPECT_EQ(window->Picture9.height(), kFrame);
             EXPECT_FALSE(window->VScroll3.visible());
         }},
    };
    const int pumps = pumpsOfOneRender();
    ASSERT_GE(pumps, 3) << "the text should be long enough to let events through mid-drawing";
    for (const Case& c : cases) {
        // The action is tried at every pump of a plain render, from the first to the last, each
        // time on a window set up anew.
        for (int pump = 1; pump <= pumps; ++pump) {
            SCOPED_TRACE(std::string(c.name) + " at pump " + std::to_string(pump));
            SetUp();
            // This must follow SetUp, which renders too: the count starts from 0 here, so the pump
            // number refers to the render pressed next.
            runDuringPump(pump, c.action);
            window->Command6.press();
            // The hook is removed before the comparing render, which has to run undisturbed.
            events.duringPump = nullptr;
            EXPECT_EQ(pointer.history.back(), platform::Pointer::Default);
            // Checked before the next press, while the window still shows what the interrupted
            // render left.
            c.alsoExpect();
            const Shown afterAction = shown();
            window->Command6.press();
            EXPECT_TRUE(afterAction == shown());
        }
    }
}

TEST_F(ActionDuringRenderTest, RenderAskedForAtEveryPumpStillEnds) {
    int requests = 0;
    events.duringPump = [&] {
        ++requests;
        // A request made here cannot be rendered on the spot, as that would pump events again and
        // nest without end. It has to be noted and carried out by the render already running.
        window->Command6.press();
    };
    window->Command6.press();
    events.duringPump = nullptr;
    // More than one request shows that the render was asked to start over repeatedly and still
    // came to an end.
    EXPECT_GT(requests, 1);
    const Shown afterRequests = shown();
    window->Command6.press();
    EXPECT_TRUE(afterRequests == shown());
    EXPECT_EQ(pointer.history.back(), platform::Pointer::Default);
}

// After eight restarts a render used to ignore further requests and draw on into a picture that
// a new background colour had cleared.
TEST_F(ActionDuringRenderTest, EveryRequestDuringOneRenderIsDrawnInTheEnd) {
    int requests = 0;
    events.duringPump = [&] {
        ++requests;
        // Nine presses of the toggle are an odd number, so bold must be on at the end. The tenth
        // request changes the background, and from the eleventh on the render is left to finish.
        if (requests <= 9) {
            window->Command20.press();
        } else if (requests == 10) {
            window->Picture3.setBackColor(MakeColour(0, 80, 0));
            window->Command10.press();
        }
    };
    window->Command6.press();
    events.duringPump = nullptr;
    // At least one pump must follow the change of background; otherwise the change would have come
    // at the very last moment and shown little.
    ASSERT_GT(requests, 10);
    EXPECT_EQ(window->Command20.caption(), "BOLD");
    EXPECT_TRUE(window->Picture9.drawingFont().bold);
    // More than one colour means that text stands on the new background instead of a cleared
    // picture.
    EXPECT_GT(coloursIn(0, 0, window->Picture9.width(), lineHeight()).size(), 1u)
        << "the first line is drawn";
    const Shown afterRequests = shown();
    window->Command6.press();
    EXPECT_TRUE(afterRequests == shown());
    EXPECT_EQ(pointer.history.back(), platform::Pointer::Default);
}

TEST_F(ActionDuringRenderTest, ClosingTheWindowEndsTheRender) {
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window->form.widget()));
    const int pumps = pumpsOfOneRender();
    runDuringPump(2, [&] { window->form.close(); });
    window->Command6.press();
    // The count was reset when the action was set up, so a render that stops at the closing needs
    // fewer pumps than a whole one.
    EXPECT_LT(events.count, pumps);
    EXPECT_FALSE(window->form.visible());
    EXPECT_EQ(window->Text1.text(), text);
    EXPECT_EQ(pointer.history.back(), platform::Pointer::Default);
}

}  // namespace
// Laying out a million distinct characters held the window for seconds without letting an event
// through; the layout now lets them through every few thousand characters.
TEST_F(ActionDuringRenderTest, LayingOutALongTextLetsEventsThrough) {
    ASSERT_EQ(window->Picture9.height(), kFrame) << "not yet grown to the text";
    int pumpsWhileLayingOut = 0;
    // The picture keeps the frame's height until the layout is known, so the comparison adds 1 for
    // each pump during the layout and 0 for those that come later.
    events.duringPump = [&] { pumpsWhileLayingOut += window->Picture9.height() == kFrame; };
    window->Command6.press();
    events.duringPump = nullptr;
    // Without this growth the height would not mark the end of the layout, and every pump would be
    // counted.
    ASSERT_GT(window->Picture9.height(), kFrame);
    // At least one pump for every 4096 characters: a little over 40000 characters divided by 4096
    // gives 9.
    EXPECT_GE(pumpsWhileLayingOut, static_cast<int>(text.size() / 4096));
}

}  // namespace window_test
