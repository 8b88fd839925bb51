/*
 * Drives a combo box as a user would, through keys sent to its line edit and its open list, and
 * checks that typing and choosing stay apart: typed text stands as typed with no item chosen,
 * while a choice from the list sets the text and runs the click handler. The fixture puts the
 * three-item box and a second control on a shown form and counts the clicks. The remaining tests
 * measure what the open list and the closed box show.
 */
#include "platform/combo_box.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QTest>
#include <functional>
#include <string>

#include "platform/form.h"
#include "platform/text_box.h"

namespace platform_test {
namespace {

class ComboBoxTest : public ::testing::Test {
protected:
    // Keyboard focus moves only in an active window, and one case ends by moving it. A failed
    // assertion here skips the test body.
    void SetUp() override {
        combo.setGeometry(10, 10, 113, 20);
        other.setGeometry(10, 40, 113, 60);
        for (const char* item : {"1. XX-Small", "2. X-Small", "6. X-Large"}) combo.addItem(item);
        combo.setText("1. XX-Small");
        combo.onClick = [this] { ++clicks; };
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.widget()));
    }
    QComboBox* qt() const { return static_cast<QComboBox*>(combo.widget()); }
    QLineEdit* typing() const { return qt()->lineEdit(); }
    // The old text is selected first, so the first key replaces it: typing "6" over "1. XX-Small"
    // leaves "6".
    void typeAfterClearing(const char* text) {
        typing()->setFocus();
        typing()->selectAll();
        QTest::keyClicks(typing(), text);
    }

    // Declared before the controls placed on it, so it is destroyed after them.
    platform::Form form{490, 392};
    platform::ComboBox combo{form, false};
    platform::TextBox other{form, true};
    int clicks = 0;
};

TEST_F(ComboBoxTest, TypedTextIsNeitherCompletedNorChosen) {
    struct Case {
        const char* name;
        const char* typed;
        std::function<void()> finish;
    };
    const Case cases[] = {
        {"the start of an item, then Return", "6",
         [this] { QTest::keyClick(typing(), Qt::Key_Return); }},
        {"a whole item, then Return", "2. X-Small",
         [this] { QTest::keyClick(typing(), Qt::Key_Enter); }},
        {"a whole item in other letters, then leaving the box", "6. x-large",
         [this] { other.setFocus(); }},
        {"a new text, then Return", "7", [this] { QTest::keyClick(typing(), Qt::Key_Return); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        typeAfterClearing(c.typed);
        // Completion would already have turned "6" into "6. X-Large" here, before the finishing
        // key.
        EXPECT_EQ(combo.text(), c.typed) << "completed while typing";
        c.finish();
        EXPECT_EQ(combo.text(), c.typed);
        EXPECT_EQ(clicks, 0);
        // -1 means no item is chosen, even for "2. X-Small", which equals an item letter for
        // letter.
        EXPECT_EQ(combo.listIndex(), -1);
        EXPECT_EQ(combo.listCount(), 3) << "an item was added";
    }
}

TEST_F(ComboBoxTest, ChoosingFromTheListStillRunsTheClick) {
    typeAfterClearing("6");
    qt()->showPopup();
    QAbstractItemView* list = qt()->view();
    list->setCurrentIndex(list->model()->index(2, 0));
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(combo.listIndex(), 2);
    EXPECT_EQ(combo.text(), "6. X-Large");
}

TEST_F(ComboBoxTest, DropDownListShowsWholeNames) {
    const std::string longName = "A family name far longer than the box is wide";
    combo.addItem(longName);
    qt()->showPopup();
    QAbstractItemView* list = qt()->view();
    // Measured in the list's own font; the viewport leaves out the frame and any scroll bar.
    const int needed = list->fontMetrics().horizontalAdvance(QString::fromStdString(longName));
    EXPECT_GE(list->viewport()->width(), needed);
    qt()->hidePopup();
}

// A long list, as of the screen's faces, opens sixteen rows tall: its first sixteen items show,
// the seventeenth only by scrolling.
TEST_F(ComboBoxTest, ALongListShowsSixteenRowsAtOnce) {
    for (int i = 0; i < 40; ++i) combo.addItem("Face " + std::to_string(i));
    qt()->showPopup();
    QAbstractItemView* list = qt()->view();
    // A row counts only when its whole rectangle is in view, so one cut off at the bottom does
    // not.
    const auto shown = [&](int row) {
        return list->viewport()->rect().contains(list->visualRect(list->model()->index(row, 0)));
    };
    list->scrollToTop();
    EXPECT_TRUE(shown(15)) << "the sixteenth row is not whole in view";
    EXPECT_FALSE(shown(16)) << "a seventeenth row is in view";
    qt()->hidePopup();
}

// A face name too long for the box shows its first letters, as a shorter name starting alike does.
TEST_F(ComboBoxTest, ALongNameShowsItsStart) {
    other.setFocus();  // no blinking text cursor in the pictures
    const std::string name = "Liberation Sans Narrow Condensed Bold Italic";
    combo.setText(name.substr(0, 8));
    const QImage start = typing()->grab().toImage();
    combo.setText(name);
    const QImage shown = typing()->grab().toImage();
    // Only the width of "Libera" is compared, which keeps the end of the shorter "Liberati" out of
    // the pictures.
    const QRect firstLetters(0, 0, typing()->fontMetrics().horizontalAdvance("Libera"),
                             start.height());
    EXPECT_EQ(shown.copy(firstLetters), start.copy(firstLetters));
}

}  // namespace
}  // namespace platform_test
