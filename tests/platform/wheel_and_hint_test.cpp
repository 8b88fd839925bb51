/*
 * Exercises the adapter's controls on real forms: wheel turns over nested pictures, arrow steps of
 * a scroll bar, and a hint drawn over a picture. The wheel tests share a fixture whose outer
 * picture records what its handler receives, while TurnWheel sends events at window coordinates.
 * The scroll bar is called directly, so its form is never shown. The hint test compares a grab of
 * the widget with the pixels the picture itself reports.
 */
#include <gtest/gtest.h>

#include <QTest>
#include <QWindow>
#include <tuple>
#include <vector>

#include "platform/colour_conversion.h"
#include "platform/form.h"
#include "platform/picture_box.h"
#include "platform/scroll_bar.h"
#include "wheel.h"

namespace {

using platform_test::kNotch;
using platform_test::TurnWheel;
using Notches = std::tuple<int, int, int>;  // down, right, shift

// A shown form with a picture that holds another, so that real wheel events reach them.
class WheelTest : public ::testing::Test {
protected:
    void SetUp() override {
        outer.setGeometry(10, 10, 200, 100);
        inner.setGeometry(10, 10, 50, 50);
        // Only the outer picture gets a handler here; the inner one stays without, so that its
        // turns can be seen to pass on.
        outer.onWheel = [this](int down, int right, int shift) {
            turned.emplace_back(down, right, shift);
        };
        form.show();
        // A failed assertion in SetUp skips the test body, so no test goes on to use a null window
        // handle.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.widget()));
        qwindow = form.widget()->windowHandle();
    }
    // The form is declared before the pictures and the outer before the inner, so each parent is
    // destroyed after what it holds.
    platform::Form form{490, 392};
    platform::PictureBox outer{form, true};
    platform::PictureBox inner{outer, false};
    QWindow* qwindow = nullptr;
    std::vector<Notches> turned;
};

TEST_F(WheelTest, WheelGivesWholeNotchesDownAndRightWithTheShiftState) {
    const QPoint onOuter(150, 80);
    TurnWheel(qwindow, onOuter, {0, -kNotch});
    TurnWheel(qwindow, onOuter, {0, 2 * kNotch});
    TurnWheel(qwindow, onOuter, {-kNotch, 0});
    TurnWheel(qwindow, onOuter, {0, -kNotch}, Qt::ShiftModifier);
    // The signs turn round: Qt's -120 is a turn towards the user and counts as 1 down, 240 as -2,
    // and a horizontal -120 as 1 to the right.
    EXPECT_EQ(turned, (std::vector<Notches>{{1, 0, 0}, {-2, 0, 0}, {0, 1, 0}, {1, 0, 1}}));
}

// A touchpad or a free-spinning wheel sends parts of a notch.
TEST_F(WheelTest, PartsOfANotchAddUpToOne) {
    const QPoint onOuter(150, 80);
    // Two turns of -40 make -80, short of a notch; -60 more makes -140, which gives one notch and
    // keeps -20.
    TurnWheel(qwindow, onOuter, {0, -kNotch / 3});
    TurnWheel(qwindow, onOuter, {0, -kNotch / 3});
    EXPECT_TRUE(turned.empty());
    TurnWheel(qwindow, onOuter, {0, -kNotch / 2});
    EXPECT_EQ(turned, (std::vector<Notches>{{1, 0, 0}}));
    turned.clear();
    // The kept -20 makes this 100, still no notch; 60 more makes 160, one notch up.
    TurnWheel(qwindow, onOuter, {0, kNotch});  // back: the part left over counts
    EXPECT_TRUE(turned.empty());
    TurnWheel(qwindow, onOuter, {0, kNotch / 2});
    EXPECT_EQ(turned, (std::vector<Notches>{{-1, 0, 0}}));
}

TEST_F(WheelTest, PictureWithoutAWheelHandlerLeavesTheWheelToTheOneItLiesIn) {
    const QPoint onInner = inner.clientWidget()->mapTo(form.widget(), QPoint(20, 20));
    TurnWheel(qwindow, onInner, {0, -kNotch});
    EXPECT_EQ(turned, (std::vector<Notches>{{1, 0, 0}}));

    int innerTurns = 0;
    inner.onWheel = [&](int, int, int) { ++innerTurns; };
    TurnWheel(qwindow, onInner, {0, -kNotch});
    EXPECT_EQ(innerTurns, 1);
    EXPECT_EQ(turned.size(), 1u) << "the inner picture took it";
}

// One step is the arrow step, towards the bottom or right end whichever way the bar runs.
TEST(ScrollBarSteps, StepByMovesByArrowStepsTowardsTheEndsAndStopsThere) {
    platform::Form form{490, 392};
    struct Row {
        const char* name;
        int min, max, from, steps, to;
    };
    const Row rows[] = {
        {"one down", 0, 237, 0, 1, 25},
        {"two back up", 0, 237, 50, -2, 0},
        {"stops at the end", 0, 237, 230, 1, 237},
        {"maximum below the minimum: towards it", -16, -109, -16, 1, -41},
        {"maximum below the minimum: back", -16, -109, -41, -1, -16},
        {"none past the top", 0, 237, 0, -1, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        platform::ScrollBar bar(form, platform::Orientation::Vertical);
        bar.setSmallChange(25);
        bar.setMin(row.min);
        bar.setMax(row.max);
        bar.setValue(row.from);
        int changes = 0;
        bar.onChange = [&] { ++changes; };
        bar.stepBy(row.steps);
        EXPECT_EQ(bar.value(), row.to);
        // A call of several steps reports one change, and a call that leaves the value where it
        // was reports none.
        EXPECT_EQ(changes, row.to != row.from ? 1 : 0);
    }
}

// The hint is shown, but it is no part of the picture: a pick there reads the picture.
TEST(PictureHint, HintShowsInItsAreaButNeitherTheImageNorAPixelReadHoldsIt) {
    platform::Form form{490, 392};
    platform::PictureBox picture(form, false);
    picture.setGeometry(0, 0, 209, 81);
    picture.setBackColor(engine::kBlack);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.widget()));
    // Against the black back colour, a pixel lighter than middle grey can only come from the hint.
    const auto lightPixels = [&](const QRect& area) {
        const QImage shown = picture.clientWidget()->grab().toImage();
        int light = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (qGray(shown.pixel(x, y)) > 128) ++light;
        return light;
    };
    // The area spans x 16 to 208 and y 0 to 62, so the strip of 18 rows from y 63 lies just below
    // it.
    const QRect hintArea(16, 0, 193, 63);

    picture.setHint("No picture on the clipboard", hintArea.left(), hintArea.top(),
                    hintArea.width(), hintArea.height());
    EXPECT_GT(lightPixels(hintArea), 40) << "the hint does not show";
    EXPECT_EQ(lightPixels(QRect(0, 63, 209, 18)), 0) << "the hint shows outside its area";
    const platform::Bitmap image = picture.image();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            // A fatal check stops at the first wrong pixel instead of reporting up to 16929 of
            // them.
            ASSERT_EQ(image.pixel(x, y), engine::kBlack) << x << ", " << y;
            ASSERT_EQ(picture.point(x, y), engine::kBlack) << x << ", " << y;
        }

    picture.setHint("", 0, 0, 0, 0);
    EXPECT_EQ(lightPixels(hintArea), 0);
}

}  // namespace
