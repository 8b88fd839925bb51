// Line ends and blanks as the keyboard and a paste give them to the adapter's text boxes.
#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QTest>
#include <string>

#include "platform/form.h"
#include "platform/number_text.h"
#include "platform/text_box.h"

namespace platform_test {
namespace {

// Return and Enter, with Shift or without, end a typed line with carriage return and line feed;
// Qt would make the shifted ones a line break of its own, held as a lone line feed.
TEST(TypedLineEnds, EveryLineEndKeyTypesCarriageReturnAndLineFeed) {
    platform::Form form{490, 392};
    platform::TextBox box{form, true};
    box.setGeometry(0, 0, 400, 200);
    form.show();
    const struct {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } rows[] = {
        {"Return", Qt::Key_Return, Qt::NoModifier},
        {"Shift+Return", Qt::Key_Return, Qt::ShiftModifier},
        {"Enter on the keypad", Qt::Key_Enter, Qt::KeypadModifier},
        {"Shift+Enter on the keypad", Qt::Key_Enter, Qt::ShiftModifier | Qt::KeypadModifier},
    };
    for (const auto& row : rows) {
        box.setText("");
        QTest::keyClicks(box.plainTextEdit(), "a");
        QTest::keyClick(box.plainTextEdit(), row.key, row.modifiers);
        QTest::keyClicks(box.plainTextEdit(), "b");
        EXPECT_EQ(box.text(), "a\r\nb") << row.name;
    }
}

// A size pasted with blanks inside reads as the number without them, whatever the blank.
TEST(NumberFromText, TabsAndLineEndsInsideANumberAreSkippedAsSpacesAre) {
    const struct {
        const char* name;
        const char* text;
        double number;
    } rows[] = {
        {"a space", "1 5", 15},
        {"a tab", "1\t5", 15},
        {"a line end", "1\r\n5", 15},
        {"tabs around a fraction", "\t2\t.\t5\t", 2.5},
    };
    for (const auto& row : rows)
        EXPECT_EQ(platform::NumberFromText(row.text), row.number) << row.name;
}

}  // namespace
}  // namespace platform_test
