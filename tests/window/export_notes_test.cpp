#include <QApplication>
#include <QLabel>
#include <QTest>
#include <functional>
#include <optional>
#include <string>

#include "platform/characters.h"
#include "window_fixture.h"

namespace window_test {
namespace {

using engine::MakeColour;
using window::hexcol_2;

class ExportNoteTest : public ExportReadyWindowTest {
protected:
    void click(platform::CommandButton& button, Qt::KeyboardModifiers modifiers = {}) {
        QTest::mouseClick(qwindow, Qt::LeftButton, modifiers, centreOf(button));
    }
    QPoint centreOf(const platform::Control& control) const { return placeOf(control).center(); }
    QRect placeOf(const platform::Control& control) const {
        return {control.widget()->mapTo(window->form.widget(), QPoint(0, 0)),
                control.widget()->size()};
    }
    // Just below the button, or just above it, and level with it.
    bool noteIsAt(const platform::Control& button) const {
        const QLabel* note = notes.shown();
        if (note == nullptr) return false;
        const QRect place = placeOf(button);
        const QRect at = note->geometry();
        const bool below = at.top() > place.bottom() && at.top() <= place.bottom() + 4;
        const bool above = at.bottom() < place.top() && at.bottom() >= place.top() - 4;
        return (below || above) && at.left() == place.left();
    }
};

const char* const kMixedText =
    "Fa\u00E7ade e\u0301t\u00E9 \u6F22\u5B57\t<&>\"\r\n\U0001F44D\U0001F3FD  x\n"
    "\U0001F468\u200D\U0001F469 \U0001F1E9\U0001F1EA\r\u00E9";

TEST_F(ExportNoteTest, EachExportSaysWhatItCopiedAtItsButton) {
    struct Row {
        const char* name;
        std::function<void(hexcol_2&)> arrange;
        std::function<platform::CommandButton&(hexcol_2&)> button;
        Qt::KeyboardModifiers modifiers;
        std::function<std::string(const std::string& clipboardText)> note;
    };
    const auto Says = [](std::string note) { return [note](const std::string&) { return note; }; };
    const auto Nothing = [](hexcol_2&) {};
    // The fixture's text image is black, and its bar starts there.
    const std::string onBlack = "\nlowest contrast 1:1 on 000000 \u2014 below AA";
    const auto ReadAgain = [onBlack](std::string kind) {
        return [kind, onBlack](std::string html) {
            const std::size_t characters = platform::TextCharacters(html).size();
            return "Copied " + kind + ", " + std::to_string(characters) + " characters" + onBlack;
        };
    };
    const auto Hex = [](hexcol_2& w) -> platform::CommandButton& { return w.Command1; };
    const auto Html = [](hexcol_2& w) -> platform::CommandButton& { return w.Command13; };
    const Row rows[] = {
        {"hex", Nothing, Hex, Qt::NoModifier, Says("Copied 00ACFF")},
        {"Shift+hex", Nothing, Hex, Qt::ShiftModifier, Says("Copied #00ACFF")},
        {"hex before any pick", [](hexcol_2& w) { w.Label6.setCaption(""); }, Hex, Qt::NoModifier,
         Says("Copied an empty text (no colour picked yet)")},
        // The HTML5 of this text is 221 characters long (web_exports_test.cpp).
        {"Shift+HTML", [](hexcol_2& w) { w.Text1.setText("Hi\r\na  b"); }, Html, Qt::ShiftModifier,
         Says("Copied HTML5, 221 characters" + onBlack)},
        // The thumb with its skin tone is one character of eight bytes, the accented letter one
        // of two: a person counts three characters where there are eleven bytes.
        {"HTML counts characters as a person does",
         [](hexcol_2& w) { w.Text1.setText("a\U0001F44D\U0001F3FD\u00E9"); }, Html, Qt::NoModifier,
         [](const std::string& html) {
             return "Copied HTML, " + std::to_string(html.size() - 8) +
                    " characters\nlowest contrast 1.3:1 on 000000 \u2014 below AA";
         }},
        // The count comes from the run, not from reading the HTML again: it is what reading
        // it again finds, for accents, CJK, emoji, flags, entities, tabs and every line end.
        {"HTML counts as reading it again does", [](hexcol_2& w) { w.Text1.setText(kMixedText); },
         Html, Qt::NoModifier, ReadAgain("HTML")},
        {"Shift+HTML counts as reading it again does",
         [](hexcol_2& w) { w.Text1.setText(kMixedText); }, Html, Qt::ShiftModifier,
         ReadAgain("HTML5")},
        {"Ctrl+HTML counts as reading it again does",
         [](hexcol_2& w) { w.Text1.setText(kMixedText); }, Html, Qt::ControlModifier,
         ReadAgain("gradient HTML")},
        {"HTML of an empty text", [](hexcol_2& w) { w.Text1.setText(""); }, Html, Qt::NoModifier,
         Says("Copied \u201CNo HTML text generated.\u201D (the text box is empty)")},
        {"text image", Nothing, [](hexcol_2& w) -> platform::CommandButton& { return w.Command17; },
         Qt::NoModifier, Says("Copied text image, 193 \u00D7 185")},
        // After an HTML run the swatch's colour is the run's last sample, not the hex shown.
        {"7x7 names the colour it holds",
         [](hexcol_2& w) {
             w.Text1.setText("ab");
             w.Command13.press();
         },
         [](hexcol_2& w) -> platform::CommandButton& { return w.Command4; }, Qt::NoModifier,
         Says("Copied 7 \u00D7 7 swatch of FE0000")},
        {"shaded image",
         [](hexcol_2& w) {
             w.Command16.press();
             w.Text3.setText("400");
             w.Text2.setText("60");
         },
         [](hexcol_2& w) -> platform::CommandButton& { return w.Command21; }, Qt::NoModifier,
         Says("Copied image, 400 \u00D7 60")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        row.arrange(*window);
        notes.hide();
        platform::CommandButton& button = row.button(*window);
        click(button, row.modifiers);
        EXPECT_EQ(shownNote(), row.note(qtServices.clipboard.text()));
        EXPECT_TRUE(noteIsAt(button)) << "the note is not at the pressed button";
        EXPECT_EQ(noteTimer.startedFor, 2000);
    }
}

// The lowest contrast of the colours the characters took against the text image's background,
// its figure rounded down to a tenth and the level of that figure, in every form.
TEST_F(ExportNoteTest, HtmlNoteNamesTheLowestContrastOnTheTextImageBackground) {
    const auto Grey = [](int v) { return MakeColour(v, v, v); };
    const struct {
        const char* name;
        engine::ColourValue start, end, background;
        const char* contrast;
    } rows[] = {
        {"767676 on white is 4.54", Grey(0x76), Grey(0x76), Grey(255), "4.5:1 on FFFFFF \u2014 AA"},
        {"777777 on white is 4.48, not 4.5", Grey(0x77), Grey(0x77), Grey(255),
         "4.4:1 on FFFFFF \u2014 AA for large text only"},
        {"black on white", Grey(0), Grey(0), Grey(255), "21:1 on FFFFFF \u2014 AAA"},
        {"the lightest of a blend counts", Grey(0), Grey(0x96), Grey(255),
         "2.9:1 on FFFFFF \u2014 below AA"},
        {"on a dark background the darkest counts", MakeColour(0, 0, 0x40), Grey(255), Grey(0x10),
         "1.1:1 on 101010 \u2014 below AA"},
    };
    window->Text1.setText("Shaded text");
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        window->Picture10.setBackColor(row.start);
        window->Picture11.setBackColor(row.end);
        window->Command15.press();
        window->Picture9.setBackColor(row.background);
        for (const Qt::KeyboardModifiers modifiers :
             {Qt::KeyboardModifiers(), Qt::KeyboardModifiers(Qt::ShiftModifier),
              Qt::KeyboardModifiers(Qt::ControlModifier)}) {
            click(window->Command13, modifiers);
            const std::optional<std::string> note = shownNote();
            ASSERT_TRUE(note);
            EXPECT_EQ(note->substr(note->find('\n') + 1),
                      "lowest contrast " + std::string(row.contrast));
        }
    }
}

TEST_F(ExportNoteTest, NoteGoesAtTheNextMoveOrPressOrAfterItsTime) {
    const QPoint elsewhere = centreOf(window->Picture15);
    struct Row {
        const char* name;
        std::function<void()> act;
    };
    const Row rows[] = {
        {"a move", [&] { QTest::mouseMove(qwindow, elsewhere); }},
        {"a press", [&] { QTest::mouseClick(qwindow, Qt::LeftButton, {}, elsewhere); }},
        {"two seconds", [&] { noteTimer.runOut(); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        click(window->Command1);
        ASSERT_EQ(shownNote(), std::optional<std::string>("Copied 00ACFF"));
        QTest::mouseMove(qwindow, centreOf(window->Command1));  // where the pointer already is
        EXPECT_TRUE(shownNote());
        row.act();
        EXPECT_EQ(shownNote(), std::nullopt);
    }
}

// The note of "Hex to Clipboard" lies over the top of "7x7 to Clipboard": a click there
// reaches the button, and the keyboard focus stays in the text box all along.
TEST_F(ExportNoteTest, NoteNeitherTakesTheFocusNorKeepsTheMouseFromWhatItCovers) {
    window->Text1.setFocus();
    click(window->Command1);
    ASSERT_TRUE(shownNote());
    EXPECT_EQ(QApplication::focusWidget(), window->Text1.widget());
    const QRect note = notes.shown()->geometry();
    const QRect covered = note.intersected(placeOf(window->Command4));
    ASSERT_FALSE(covered.isEmpty()) << "the note covers no part of the button below";
    QTest::mouseClick(qwindow, Qt::LeftButton, {}, covered.center());
    EXPECT_EQ(shownNote(), std::optional<std::string>("Copied 7 \u00D7 7 swatch of 00ACFF"));
    EXPECT_EQ(qtServices.clipboard.bitmap().width(), 7);
    EXPECT_EQ(QApplication::focusWidget(), window->Text1.widget());
}

// An HTML run whose event pumps let another export place its own leaves that export on the
// clipboard, and its note: the run says nothing of HTML it did not place.
TEST_F(ExportNoteTest, HtmlRunThatLeavesAnotherExportInPlaceLeavesItsNoteToo) {
    window->Text1.setText("ab");
    events.duringPump = [&] {
        events.duringPump = nullptr;
        click(window->Command1);
    };
    click(window->Command13);
    EXPECT_EQ(qtServices.clipboard.text(), "00ACFF");
    EXPECT_EQ(shownNote(), std::optional<std::string>("Copied 00ACFF"));
    EXPECT_TRUE(noteIsAt(window->Command1));
}

// A clipboard that takes nothing, as a platform that refuses the program's content does.
class RefusingClipboard : public platform::QtClipboard {
public:
    void replace(const std::vector<platform::ClipboardItem>&) override {}
};

TEST_F(ExportNoteTest, ExportTheClipboardRefusesSaysItWasNotCopied) {
    RefusingClipboard refusing;
    window.reset();
    window = std::make_unique<hexcol_2>(
        platform::Services{messageBox, screen, pointer, events, refusing, clock, notes});
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window->form.widget()));
    qwindow = window->form.widget()->windowHandle();
    window->Text1.setText("ab");
    for (platform::CommandButton* button :
         {&window->Command1, &window->Command4, &window->Command17, &window->Command13}) {
        SCOPED_TRACE(button->caption());
        notes.hide();
        click(*button);
        EXPECT_EQ(shownNote(), std::optional<std::string>("Not copied: the clipboard refused it"));
    }
}

}  // namespace
}  // namespace window_test
