// A long seeded run of random user events on the real window, after which what the window
// shows and what it left on the clipboard must still follow the rules. A failing run names its
// seed; HUEVANE_SOAK_SEED and HUEVANE_SOAK_EVENTS repeat or lengthen one.
#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QTest>
#include <QWindow>
#include <cstdlib>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/blend.h"
#include "engine/palette.h"
#include "engine/tint_strip.h"
#include "tests/engine/colour_printing.h"
#include "window/appearance.h"
#include "window_fixture.h"

namespace window_test {
namespace {

using engine::ColourValue;

// An unset variable gives the default. One that is set but does not start with a number gives 0,
// as strtoul returns 0 when it can convert nothing; zero events skip the loop but still run the
// final checks.
unsigned long EnvironmentNumber(const char* name, unsigned long otherwise) {
    const char* value = std::getenv(name);
    return value ? std::strtoul(value, nullptr, 10) : otherwise;
}

// What the clipboard holds, as another program would read it.
struct Held {
    std::string text;
    QImage bitmap;
    bool operator==(const Held&) const = default;
};

class SoakTest : public ShownWindowTest {
protected:
    void SetUp() override {
        ShownWindowTest::SetUp();
        // The colour each strip rebuild starts from, seen as the rebuild runs.
        const platform::Handler rebuild = window->Command2.onClick;
        // The colour is noted before the original handler runs, so the strip can be checked
        // against the colour it was built from even if Picture3 changes later without a rebuild.
        // The handler is captured by value, since this assignment replaces the member it came
        // from.
        window->Command2.onClick = [this, rebuild] {
            stripBase = window->Picture3.backColor();
            rebuild();
        };
        stripBase = window->Picture3.backColor();
        // One rebuild makes the strip and stripBase agree before the first event, so the rule also
        // holds in a run without any rebuild.
        window->Command2.press();
    }

    // Gives 0 to n - 1, so n must be at least 1. The run's random choices all pass through here,
    // which is why a seed repeats them; adding or reordering a call changes what each seed does
    // from that point on. Another standard library may also give another run, as the standard does
    // not fix the distribution's algorithm.
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); }
    // Events are sent to the window, so a position in the picture's drawing area has to be turned
    // into one on the form.
    QPoint at(const platform::PictureBox& picture, int x, int y) const {
        return picture.clientWidget()->mapTo(window->form.widget(), QPoint(x, y));
    }
    void click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); }
    // Both sides of a comparison pass through the same conversion, because QImage equality also
    // looks at the format: one picture in two formats would count as different.
    Held held() const {
        return {qtServices.clipboard.text(),
                qtServices.clipboard.bitmap().toQImage().convertToFormat(QImage::Format_RGB32)};
    }

    // A press, a few moves and a release over a colour source; the last position picks.
    void dragOver(platform::PictureBox& picture) {
        const int w = picture.scaleWidthPixels();
        const int h = picture.scaleHeightPixels();
        QPoint p = at(picture, below(w), below(h));
        QTest::mousePress(qwindow, Qt::LeftButton, {}, p);
        // Zero to three moves; with zero, the release is at the place of the press.
        for (int moves = below(4); moves > 0; --moves) {
            p = at(picture, below(w), below(h));
            QTest::mouseMove(qwindow, p);
        }
        QTest::mouseRelease(qwindow, Qt::LeftButton, {}, p);
        // The expectation is read from Picture3, so the later check shows that Label6 agrees with
        // it, not which colour the drag should have found.
        lastPick = engine::ToHexText(window->Picture3.backColor());
    }

    void pickFromPalette() {
        if (window->Picture6.visible()) return;  // the pasted image covers it
        const int x = below(engine::kPaletteWidth);
        const int y = below(engine::kPaletteHeight);
        const QPoint p = at(window->Picture1, x, y);
        QTest::mouseClick(qwindow, Qt::LeftButton, {}, p);
        // The engine can compute each palette pixel, so here the picked colour itself is checked.
        ASSERT_EQ(window->Picture3.backColor(), engine::PalettePixel(x, y)) << x << ", " << y;
        lastPick = engine::ToHexText(window->Picture3.backColor());
    }

    void pickSwatch(platform::PictureBox& swatch) {
        click(swatch.clientWidget());
        // Taken from the swatch and not from Picture3, so the later check shows that the click
        // carried the swatch's colour to the hex display.
        lastPick = engine::ToHexText(swatch.backColor());
    }

    void pressButton(platform::CommandButton& button) {
        // A user cannot click a hidden or disabled button, so such an event is spent without
        // effect.
        if (!button.widget()->isVisible() || !button.widget()->isEnabled()) return;
        // Chosen before the click, since a message box is answered while the click is still being
        // handled.
        messageBox.answer =
            below(2) ? platform::MessageBoxService::kOk : platform::MessageBoxService::kCancel;
        const std::size_t shown = messageBox.shown.size();
        click(button.widget());
        // Exports leave their result; a refused shaded image leaves the clipboard alone.
        const bool exports = &button == &window->Command1 || &button == &window->Command4 ||
                             &button == &window->Command17 || &button == &window->Command13 ||
                             (&button == &window->Command21 && messageBox.shown.size() == shown);
        if (exports) lastExport = held();
        if (&button == &window->Command1) {
            // A fatal check ends only this method; the loop in the test notices it through
            // ASSERT_NO_FATAL_FAILURE.
            ASSERT_EQ(lastExport.text, window->Label6.caption());
        }
    }

    void type() {
        static const char* kTyped[] = {"a", "Hi ", "x y", "\xC3\xA9", "123", "&<>\""};
        if (window->Text1.text().size() > 200) window->Command12.press();  // keep renders short
        window->Text1.setFocus();
        // Each QChar becomes one key press, so the two UTF-8 bytes of the fourth entry arrive as a
        // single character.
        for (const QChar c : QString::fromUtf8(kTyped[below(6)])) {
            // QTest types ASCII only; other characters arrive as the key events of an input method.
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(window->Text1.widget(), &press);
            QApplication::sendEvent(window->Text1.widget(), &release);
        }
        if (below(4) == 0) QTest::keyClick(window->Text1.widget(), Qt::Key_Return);
    }

    void typeSize(platform::TextBox& box) {
        static const char* kSizes[] = {"", "abc", "12", "1530", "1531", "0.5", "1.5", "40", "1 2"};
        // The bound must match the number of entries in kSizes. The list mixes sizes that pass
        // with sizes that are refused, so Command21 can go both ways.
        box.setText(kSizes[below(9)]);
    }

    void chooseListItem(platform::ComboBox& box) {
        auto* combo = static_cast<QComboBox*>(box.widget());
        if (!combo->isEnabled() || combo->count() == 0) return;
        const int index = below(static_cast<int>(combo->count()));
        combo->setCurrentIndex(index);
        // Qt emits activated only for a choice made by the user, not for setCurrentIndex, so it is
        // sent by hand. It also goes out when the index stays the same, as when a user picks the
        // current item again.
        emit combo->activated(index);
    }

    void scroll(platform::ScrollBar& bar) {
        if (!bar.widget()->isVisible()) return;
        // The ends are sorted because min may be larger than max. With min 10 and max 0 the value
        // is 0 + below(11), which can reach both ends.
        const int low = std::min(bar.min(), bar.max());
        const int high = std::max(bar.min(), bar.max());
        bar.setValue(low + below(high - low + 1));
    }

    void oneEvent() {
        window::hexcol_2& w = *window;
        // The 24 outcomes are equally likely: 0 to 22 have labels and 23 falls to the default. A
        // new case needs a larger number here, or it is never drawn. Repeated labels weight an
        // event, so the palette gets 3 chances in 24.
        switch (below(24)) {
            case 0:
            case 1:
            case 2: pickFromPalette(); break;
            case 3: dragOver(w.Picture2); break;
            case 4: dragOver(w.Picture12); break;
            case 5: pickSwatch(below(2) ? w.Picture10 : w.Picture11); break;
            case 6: click(w.Picture3.clientWidget()); break;
            case 7: pressButton(below(2) ? w.Command8 : w.Command9); break;
            case 8: pressButton(w.Command14); break;
            case 9: pressButton(w.Command10); break;
            case 10: pressButton(w.Command1); break;
            case 11: pressButton(w.Command4); break;
            case 12: pressButton(w.Command17); break;
            case 13: pressButton(w.Command13); break;
            case 14: pressButton(below(3) ? w.Command19 : w.Command20); break;
            case 15: pressButton(below(4) ? w.Command11 : w.Command12); break;
            case 16: pressButton(below(2) ? w.Command3 : w.Command5); break;
            case 17: pressButton(w.Command16); break;
            case 18: typeSize(below(2) ? w.Text3 : w.Text2); break;
            case 19: pressButton(below(4) ? w.Command21 : w.Command22); break;
            case 20: type(); break;
            case 21: chooseListItem(below(2) ? w.Combo1 : w.Combo2); break;
            // VScroll3 gets two thirds of these events, and the other two bars share the rest
            // evenly.
            case 22: scroll(below(3) ? w.VScroll3 : below(2) ? w.HScroll1 : w.VScroll1); break;
            default:
                if (w.Picture5.visible())
                    dragOver(w.Picture5);
                else
                    pressButton(w.Command6);
                break;
        }
    }

    void expectRulesHold() {
        window::hexcol_2& w = *window;
        EXPECT_EQ(w.Label6.caption(), lastPick) << "the hex display shows the last pick";
        EXPECT_TRUE(held() == lastExport) << "the clipboard holds what the last export left";
        // Computed from the swatches as they are now, so this fails if some path changes a swatch
        // without rebuilding the bar.
        const engine::BlendSteps steps =
            engine::MakeBlendSteps(w.Picture10.backColor(), w.Picture11.backColor());
        for (int x = 0; x < engine::kBlendColumns; ++x) {
            const ColourValue expected = engine::BlendColumnColour(steps, x);
            // A column whose value is no colour has no expected pixel, so it is passed over.
            if (expected.isColour()) {
                EXPECT_EQ(w.Picture12.point(x, window::kSamplingRow), expected) << "bar " << x;
            }
        }
        const engine::TintStrip strip = engine::TintStripColours(stripBase);
        for (int x = 0; x < engine::kTintColumns; ++x)
            EXPECT_EQ(w.Picture2.point(x, window::kSamplingRow), strip[x]) << "strip " << x;
    }

    // Once the run is over the window still does its work.
    void expectStillWorks() {
        window::hexcol_2& w = *window;
        if (w.Picture6.visible()) w.Command5.press();  // back to the palette
        const QPoint p = at(w.Picture1, 104, 40);
        QTest::mouseClick(qwindow, Qt::LeftButton, {}, p);
        EXPECT_EQ(w.Label6.caption(), "00FF00");
        // Command8 takes the colour just picked to the left end of the bar, so it depends on the
        // click above.
        w.Command8.press();
        EXPECT_EQ(w.Picture12.point(0, window::kSamplingRow), engine::MakeColour(0, 255, 0));
        w.Command1.press();
        EXPECT_EQ(qtServices.clipboard.text(), "00FF00");
    }

    std::mt19937 random;
    ColourValue stripBase;
    std::string lastPick = "FFFFFF";
    Held lastExport;
};

TEST_F(SoakTest, RandomUserEventsLeaveTheWindowFollowingItsRules) {
    const unsigned long seed = EnvironmentNumber("HUEVANE_SOAK_SEED", 20261222);
    const unsigned long events = EnvironmentNumber("HUEVANE_SOAK_EVENTS", 20000);
    SCOPED_TRACE("seed " + std::to_string(seed) + " (HUEVANE_SOAK_SEED repeats the run)");
    random.seed(seed);
    // The expectations start from what the window shows and the clipboard holds, so the rules can
    // be checked even before the first pick or export.
    lastPick = window->Label6.caption();
    lastExport = held();
    for (unsigned long i = 0; i < events; ++i) {
        ASSERT_NO_FATAL_FAILURE(oneEvent()) << "event " << i;
        // True at i = 1999, 3999 and so on, after each full 2000 events; a shorter run gets only
        // the final checks.
        if (i % 2000 == 1999) {
            expectRulesHold();
            // The rules use non-fatal checks, so a failure has to be asked for. Stopping here
            // narrows the cause to the last 2000 events.
            if (HasFailure()) FAIL() << "rules broken by event " << i << " or before";
        }
    }
    expectRulesHold();
    expectStillWorks();
}

}  // namespace
}  // namespace window_test
