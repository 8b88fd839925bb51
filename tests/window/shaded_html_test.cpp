#include "window/shaded_html.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTest>
#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tests/engine/colour_printing.h"
#include "window_fixture.h"

namespace window_test {
namespace {

using engine::ColourValue;
using engine::MakeColour;
using engine_test::ToRgb;

constexpr const char* kFace = "Times New Roman";
constexpr const char* kOpening = "<font face=\"Times New Roman\" size=3>";

// The bar from black to pure red: column x reads red x, so every sample names its column.
class HtmlRunTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        window->Picture10.setBackColor(engine::kBlack);
        window->Picture11.setBackColor(MakeColour(255, 0, 0));
        window->Command15.press();
        window->Combo1.setText(kFace);
        window->Combo2.setText("3. Small");
    }
    std::string run(const std::string& text) {
        window->Text1.setText(text);
        window->Command13.press();
        return qtServices.clipboard.text();
    }
    void putBitmap(const QImage& image) {
        auto* data = new QMimeData;
        data->setImageData(image);
        QGuiApplication::clipboard()->setMimeData(data);
    }
    static std::string Tag(int red) {
        return "<font color=\"" + engine::ToHexText(MakeColour(red, 0, 0)) + "\">";
    }
};

TEST_F(HtmlRunTest, WorkedExampleWithBoldOffAndOn) {
    EXPECT_EQ(run("Hi\r\na  b"), std::string(kOpening) +
                                     "<font color=\"1F0000\">H<font color=\"3F0000\">i<br><font "
                                     "color=\"9E0000\">a &nbsp<font color=\"FE0000\">b" +
                                     "</font></font></font></font></font>");
    window->Command20.press();
    EXPECT_EQ(run("Hi\r\na  b"),
              std::string(kOpening) +
                  "<font color=\"1F0000\"><b>H</b></font><font color=\"3F0000\"><b>i<br></b></"
                  "font><font color=\"9E0000\"><b>a &nbsp</b></font><font "
                  "color=\"FE0000\"><b>b</b></font></font>");
    EXPECT_EQ(ToRgb(window->Picture3.backColor()), ToRgb(MakeColour(254, 0, 0)));
}

TEST_F(HtmlRunTest, SelectionIsTakenUnchangedEvenWhenItIsOnlySpaces) {
    window->Text1.setText("x  y");
    window->Text1.select(1, 2);
    window->Command13.press();
    EXPECT_EQ(qtServices.clipboard.text(), std::string(kOpening) + " &nbsp</font>");
}

TEST_F(HtmlRunTest, CharactersAreCountedAsAPersonSeesThem) {
    struct Row {
        const char* name;
        std::string text;
        std::vector<std::string> expectedTags;  // in order; no other colour tag is written
    };
    const Row rows[] = {
        // n = 3: columns 84, 169, 254; the accent and the emoji take one colour each.
        {"combining accent and emoji", "e\xCC\x81x\xF0\x9F\x91\x8D", {Tag(84), Tag(169), Tag(254)}},
        // n = 23: the last product falls just below 254.
        {"twenty-three characters", std::string(23, 'a'), {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string html = run(row.text);
        std::size_t at = 0;
        for (const std::string& tag : row.expectedTags) {
            at = html.find(tag, at);
            ASSERT_NE(at, std::string::npos) << tag << " in " << html;
        }
    }
    EXPECT_NE(run(std::string(23, 'a')).rfind(Tag(253) + "a</font>"), std::string::npos);
    const std::string html46 = run(std::string(46, 'a'));
    EXPECT_NE(html46.find(Tag(126)), std::string::npos);
    EXPECT_EQ(html46.find(Tag(127)), std::string::npos);
}

TEST_F(HtmlRunTest, EmptyTextSaysSoAndKeepsTheBitmapAndThePickedColour) {
    const QImage bitmap = platform::Bitmap::Filled(3, 2, MakeColour(1, 2, 3)).toQImage();
    putBitmap(bitmap);
    const ColourValue picked = MakeColour(9, 8, 7);
    window->Picture3.setBackColor(picked);
    EXPECT_EQ(run(""), window::kNoHtmlText);
    EXPECT_TRUE(qtServices.clipboard.bitmap().toQImage().convertToFormat(QImage::Format_RGB32) ==
                bitmap.convertToFormat(QImage::Format_RGB32));
    const QStringList formats = QGuiApplication::clipboard()->mimeData()->formats();
    EXPECT_EQ(formats.indexOf("image/png"), 0) << "bitmap first";
    EXPECT_EQ(window->Picture3.backColor(), picked);
}

TEST_F(HtmlRunTest, SwatchKeepsTheLastSampleWhileTheHexDisplayKeepsThePick) {
    window->Picture3.setBackColor(MakeColour(0x12, 0x34, 0x56));
    window->Label1.setCaption("563412");
    const std::string stripBefore = [&] {
        std::string pixels;
        for (int x = 0; x < 413; ++x) pixels += engine::ToHexText(*window->Picture2.point(x, 7));
        return pixels;
    }();
    run("ab");
    EXPECT_EQ(ToRgb(window->Picture3.backColor()), ToRgb(MakeColour(254, 0, 0)));
    EXPECT_EQ(window->Label6.caption(), "123456");
    std::string stripAfter;
    for (int x = 0; x < 413; ++x) stripAfter += engine::ToHexText(*window->Picture2.point(x, 7));
    EXPECT_EQ(stripAfter, stripBefore) << "the strip is not rebuilt";
    window->Command1.press();
    EXPECT_EQ(qtServices.clipboard.text(), "123456");
}

TEST_F(HtmlRunTest, StyleIsReadFromTheTogglesWhileTheRunGoesOn) {
    window->Text1.setText("ab");
    events.duringPump = [&] {
        events.duringPump = nullptr;
        window->Command19.press();  // italic on before the first character is written
    };
    window->Command13.press();
    EXPECT_EQ(qtServices.clipboard.text(),
              std::string(kOpening) + "<font color=\"7F0000\"><i>a" +
                  "</i></font><font color=\"FE0000\"><i>b</i></font></font>");
}

// Whatever runs while the run lets events through, its output is that of the text and settings
// it started with, and a second click runs after it, never inside it.
TEST_F(HtmlRunTest, ActionsDuringARunLeaveItsOutputWhole) {
    const std::string expectedAb = run("ab");
    struct Row {
        const char* name;
        std::function<void(window::hexcol_2&)> action;
        std::string finalText;  // on the clipboard once everything has run
    };
    const Row rows[] = {
        {"Clear Text", [](window::hexcol_2& w) { w.Command12.press(); }, expectedAb},
        {"Paste Text", [](window::hexcol_2& w) { w.Command11.press(); }, expectedAb},
        {"the same button with another text",
         [](window::hexcol_2& w) {
             w.Text1.setText("c");
             w.Command13.press();
         },
         std::string(kOpening) + Tag(254) + "c</font></font>"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        window->Text1.setText("ab");
        int pumps = 0;
        events.duringPump = [&] {
            if (++pumps == 1) row.action(*window);
        };
        window->Command13.press();
        events.duringPump = nullptr;
        EXPECT_EQ(qtServices.clipboard.text(), row.finalText);
        EXPECT_EQ(pointer.history.back(), platform::Pointer::Default);
    }
}

// An export asked for while a run lets events through stays on the clipboard: neither the run
// nor one more run asked for before that export replaces it at its end. The clicks are those
// of a user during a long run, ending with a pick and Hex to Clipboard.
TEST_F(HtmlRunTest, TheLastExportTheUserAskedForIsTheOneThatStays) {
    const auto pickGreen = [](window::hexcol_2& w) {
        w.Picture1_MouseDown(1, 0, 104, 40);
        w.Picture1_MouseUp(1, 0, 104, 40);
    };
    struct Row {
        const char* name;
        std::function<void(window::hexcol_2&)> clicks;
        std::string finalText;
    };
    const Row rows[] = {
        {"Hex and then HTML with another text",
         [&](window::hexcol_2& w) {
             pickGreen(w);
             w.Command1.press();
             w.Text1.setText("c");
             w.Command13.press();
         },
         std::string(kOpening) + Tag(254) + "c</font></font>"},
        {"a pick and Hex",
         [&](window::hexcol_2& w) {
             pickGreen(w);
             w.Command1.press();
         },
         "00FF00"},
        {"Clear Text, HTML, Reverse, Refresh Text Image, Paste Text, Clear Text, a pick and Hex",
         [&](window::hexcol_2& w) {
             for (platform::CommandButton* button : {&w.Command12, &w.Command13, &w.Command14,
                                                     &w.Command6, &w.Command11, &w.Command12})
                 button->press();
             pickGreen(w);
             w.Command1.press();
         },
         "00FF00"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        window->Text1.setText(std::string(3000, 'a'));
        int pumps = 0;
        events.duringPump = [&] {
            if (++pumps == 2) row.clicks(*window);
        };
        window->Command13.press();
        events.duringPump = nullptr;
        EXPECT_EQ(qtServices.clipboard.text(), row.finalText);
    }
}

TEST_F(HtmlRunTest, ClosingTheWindowEndsTheRunWithoutPlacingAnything) {
    window->show();
    qtServices.clipboard.replace({platform::ClipboardItem::OfText("kept")});
    window->Text1.setText(std::string(5000, 'a'));
    const int before = events.count;
    events.duringPump = [&] { window->form.close(); };
    window->Command13.press();
    events.duringPump = nullptr;
    EXPECT_EQ(qtServices.clipboard.text(), "kept");
    EXPECT_EQ(events.count - before, 1);
    EXPECT_EQ(pointer.history.back(), platform::Pointer::Default);
}

TEST_F(HtmlRunTest, HourglassShowsDuringTheRunAndGoesAfter) {
    pointer.history.clear();
    std::vector<platform::Pointer> duringRun;
    events.duringPump = [&] { duringRun.push_back(pointer.history.back()); };
    run(std::string(3000, 'a'));
    events.duringPump = nullptr;
    ASSERT_FALSE(duringRun.empty());
    for (platform::Pointer p : duringRun) EXPECT_EQ(p, platform::Pointer::Hourglass);
    EXPECT_EQ(pointer.history.back(), platform::Pointer::Default);
}

// A render that runs inside the HTML run's event pumps ends before the run does: the hourglass
// stays until the run has placed its text, with no default pointer in between.
TEST_F(HtmlRunTest, AnotherLongActionInsideTheRunKeepsTheHourglass) {
    window->Text1.setText(std::string(3000, 'a'));
    pointer.history.clear();
    int pumps = 0;
    events.duringPump = [&] {
        if (++pumps == 2) window->Command6.press();
    };
    window->Command13.press();
    events.duringPump = nullptr;
    ASSERT_FALSE(pointer.history.empty());
    EXPECT_EQ(pointer.history.front(), platform::Pointer::Hourglass);
    EXPECT_EQ(
        std::count(pointer.history.begin(), pointer.history.end(), platform::Pointer::Default), 1);
    EXPECT_EQ(pointer.history.back(), platform::Pointer::Default);
}

// Events run at the first character and then every so often, so that a long text neither freezes
// the window nor spends its time repainting the swatch.
TEST_F(HtmlRunTest, LongTextLetsEventsThroughNowAndThen) {
    const int before = events.count;
    const std::string html = run(std::string(100000, 'a'));
    const int pumps = events.count - before;
    EXPECT_GT(pumps, 10);
    EXPECT_LT(pumps, 1000);
    EXPECT_EQ(html.substr(0, std::string(kOpening).size()), kOpening);
    EXPECT_EQ(html.substr(html.size() - 7), "</font>");
}

// The characters an HTML text shows, its tags taken out.
std::string WithoutTags(const std::string& html) {
    std::string shown;
    bool inTag = false;
    for (const char c : html) {
        if (c == '<') inTag = true;
        if (!inTag) shown.push_back(c);
        if (c == '>') inTag = false;
    }
    return shown;
}

// Characters of U+0800 to U+0FFF (Samaritan, Devanagari, Tamil, Thai) are three bytes of UTF-8
// that start with the byte E0, the smallest lead byte of three: each is one character, coloured
// as a Latin letter in its place would be.
TEST_F(HtmlRunTest, ThreeByteCharactersStartingWithE0AreColouredWhole) {
    const std::string latin = run("JKL");  // letters that no tag holds
    const struct {
        const char* name;
        std::string letters[3];
    } rows[] = {
        {"Samaritan from U+0800", {"\u0800", "\u0801", "\u0802"}},
        {"Devanagari", {"\u0915", "\u0916", "\u0917"}},
        {"Tamil", {"\u0B95", "\u0B99", "\u0B9A"}},
        {"Thai", {"\u0E01", "\u0E02", "\u0E04"}},
        {"Tibetan up to U+0FFF", {"\u0F40", "\u0F41", "\u0FD4"}},
    };
    for (const auto& row : rows) {
        std::string expected = latin;
        for (int i = 0; i < 3; ++i) expected.replace(expected.find("JKL"[i]), 1, row.letters[i]);
        EXPECT_EQ(run(row.letters[0] + row.letters[1] + row.letters[2]), expected) << row.name;
    }
}

// Only something that runs at a pump can redraw the bar, and the run reads it again there: a
// blend made while a long run lets events through colours the characters after it.
TEST_F(HtmlRunTest, ABlendMadeDuringTheRunColoursTheCharactersAfterIt) {
    int pumps = 0;
    events.duringPump = [&] {
        if (++pumps != 2) return;
        window->Picture11.setBackColor(MakeColour(0, 255, 0));
        window->Command15.press();  // now black to green
    };
    const std::string html = run(std::string(5000, 'a'));
    events.duringPump = nullptr;
    ASSERT_GE(pumps, 3);
    const std::string green = "<font color=\"" + engine::ToHexText(MakeColour(0, 254, 0)) + "\">";
    EXPECT_NE(html.find(Tag(20)), std::string::npos) << "the first characters from the red bar";
    EXPECT_EQ(html.find(Tag(254)), std::string::npos);
    EXPECT_NE(html.rfind(green + "a</font>"), std::string::npos) << "the last from the green one";
}

// Any button, typing or list choice while a run lets events through: no crash, and what the run
// places is the text it started with (the colours may follow a bar redrawn meanwhile). An export
// placed meanwhile was asked for last, and stays.
TEST_F(HtmlRunTest, AnyActionDuringARunLeavesItsTextWhole) {
    std::string text;
    for (int i = 0; text.size() < 6000; ++i) text += "Huevane " + std::to_string(i) + " ";
    const std::string expected = WithoutTags(run(text));
    window::hexcol_2& w = *window;
    const struct {
        const char* name;
        std::function<void()> action;
    } rows[] = {
        {"Hex to Clipboard", [&] { w.Command1.press(); }},
        {"7x7 to Clipboard", [&] { w.Command4.press(); }},
        {"Text Image to Clipboard", [&] { w.Command17.press(); }},
        {"Paste Image", [&] { w.Command3.press(); }},
        {"Color Bar", [&] { w.Command5.press(); }},
        {"Refresh Text Image", [&] { w.Command6.press(); }},
        {"<<", [&] { w.Command8.press(); }},
        {">>", [&] { w.Command9.press(); }},
        {"Reverse", [&] { w.Command14.press(); }},
        {"Set Text Image Background Color", [&] { w.Command10.press(); }},
        {"Paste Text", [&] { w.Command11.press(); }},
        {"Clear Text", [&] { w.Command12.press(); }},
        {"the size panel and its export",
         [&] {
             w.Command16.press();
             w.Text3.setText("30");
             w.Text2.setText("20");
             w.Command21.press();
             w.Command22.press();
         }},
        {"typing", [&] { QTest::keyClicks(w.Text1.plainTextEdit(), "typed"); }},
        {"a size chosen from the list", [&] { w.Combo2.choose(3); }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        window->Text1.setText(text);
        int pumps = 0;
        std::optional<std::string> exported;
        events.duringPump = [&] {
            if (++pumps != 3) return;
            const auto replacements = qtServices.clipboard.replacements();
            row.action();
            if (qtServices.clipboard.replacements() != replacements)
                exported = qtServices.clipboard.text();
        };
        window->Command13.press();
        events.duringPump = nullptr;
        EXPECT_GE(pumps, 3);
        if (exported)
            EXPECT_EQ(qtServices.clipboard.text(), *exported);
        else
            EXPECT_EQ(WithoutTags(qtServices.clipboard.text()), expected);
        EXPECT_EQ(pointer.history.back(), platform::Pointer::Default);
    }
}

}  // namespace
}  // namespace window_test
