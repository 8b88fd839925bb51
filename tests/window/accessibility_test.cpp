/*
 * Checks what assistive technology is told about the window, by asking Qt for the accessible
 * interfaces inside the test process. TreeOf() gathers the objects that can be reached from the
 * form, and the tests compare that set with two lists: kNamed, whose controls must be there with a
 * given name and role, and Helpers(), whose controls must be absent. Combo boxes, the form and the
 * export note have tests of their own. The last test builds a small form itself, to watch controls
 * leave the tree and return.
 */
#include <QAccessible>
#include <QLabel>
#include <QWidget>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/command_button.h"
#include "platform/form.h"
#include "platform/label.h"
#include "window_fixture.h"

namespace window_test {
namespace {

using window::hexcol_2;

QAccessibleInterface* Accessible(const platform::Control& control) {
    return QAccessible::queryAccessibleInterface(control.widget());
}

std::string Text(QAccessibleInterface* accessible, QAccessible::Text text) {
    return accessible->text(text).toStdString();
}

// Every object in the accessibility tree below the given one, walked down through children.
void Collect(QAccessibleInterface* accessible, std::set<const QObject*>& objects) {
    for (int i = 0; i < accessible->childCount(); ++i) {
        QAccessibleInterface* child = accessible->child(i);
        // A fatal assertion only returns from the function it stands in, so a missing child ends
        // this level of the walk while the callers go on with theirs.
        ASSERT_NE(child, nullptr) << i;
        // Parent and child must agree on the position, or a reader that goes from a child to its
        // sibling would land elsewhere.
        EXPECT_EQ(accessible->indexOfChild(child), i);
        // The set holds each object once, so a count in it is 0 or 1 and says whether an object is
        // in the tree, not how often it was met.
        objects.insert(child->object());
        Collect(child, objects);
    }
}

std::set<const QObject*> TreeOf(QWidget* window) {
    std::set<const QObject*> objects;
    Collect(QAccessible::queryAccessibleInterface(window), objects);
    return objects;
}

struct NamedControl {
    const char* name;
    // A function instead of a reference, because the table is built before any window exists; each
    // test applies it to its own window. Lambdas without captures convert to this pointer type.
    const platform::Control& (*control)(const hexcol_2&);
    QAccessible::Role role;
};

// The pictures and boxes, which have no caption to be read out, and the two arrow buttons.
const NamedControl kNamed[] = {
    {"Palette", [](const hexcol_2& w) -> const platform::Control& { return w.Picture1; },
     QAccessible::Graphic},
    {"Tint strip", [](const hexcol_2& w) -> const platform::Control& { return w.Picture2; },
     QAccessible::Graphic},
    {"Picked colour", [](const hexcol_2& w) -> const platform::Control& { return w.Picture3; },
     QAccessible::Graphic},
    {"Blend bar", [](const hexcol_2& w) -> const platform::Control& { return w.Picture12; },
     QAccessible::Graphic},
    {"Start colour", [](const hexcol_2& w) -> const platform::Control& { return w.Picture10; },
     QAccessible::Graphic},
    {"End colour", [](const hexcol_2& w) -> const platform::Control& { return w.Picture11; },
     QAccessible::Graphic},
    {"Text image frame", [](const hexcol_2& w) -> const platform::Control& { return w.Picture15; },
     QAccessible::Graphic},
    {"Text image", [](const hexcol_2& w) -> const platform::Control& { return w.Picture9; },
     QAccessible::Graphic},
    {"Pasted image", [](const hexcol_2& w) -> const platform::Control& { return w.Picture5; },
     QAccessible::Graphic},
    {"Text", [](const hexcol_2& w) -> const platform::Control& { return w.Text1; },
     QAccessible::EditableText},
    {"Horizontal size", [](const hexcol_2& w) -> const platform::Control& { return w.Text3; },
     QAccessible::EditableText},
    {"Vertical size", [](const hexcol_2& w) -> const platform::Control& { return w.Text2; },
     QAccessible::EditableText},
    {"Text image position",
     [](const hexcol_2& w) -> const platform::Control& { return w.VScroll3; },
     QAccessible::ScrollBar},
    {"Start from picked colour",
     [](const hexcol_2& w) -> const platform::Control& { return w.Command8; }, QAccessible::Button},
    {"End at picked colour",
     [](const hexcol_2& w) -> const platform::Control& { return w.Command9; }, QAccessible::Button},
};

// Helpers that hold state or are pressed in code, and a corner square with nothing to say.
std::vector<const platform::Control*> Helpers(const hexcol_2& w) {
    // The pointers lead into the window's own members and are good only as long as that window
    // lives.
    return {&w.Label1,   &w.Label7,   &w.Label8,    &w.Label9,    &w.Picture7, &w.Picture8,
            &w.Command2, &w.Command7, &w.Command15, &w.Picture14, &w.Picture4};
}

using AccessibilityTest = WindowTest;

TEST_F(AccessibilityTest, PicturesAndBoxesHaveANameARoleAndADescription) {
    for (const NamedControl& row : kNamed) {
        QAccessibleInterface* accessible = Accessible(row.control(*window));
        ASSERT_NE(accessible, nullptr) << row.name;
        EXPECT_EQ(Text(accessible, QAccessible::Name), row.name);
        EXPECT_EQ(accessible->role(), row.role) << row.name;
        // The wording is left open; only its length is checked, so that 21 characters pass and 20,
        // as little more than a name, do not.
        EXPECT_GT(Text(accessible, QAccessible::Description).size(), 20u) << row.name;
    }
}

// On Linux Qt reads a combo box's text as its name; the name is the label it is the buddy of.
TEST_F(AccessibilityTest, TheFormIsAWindowNamedByItsCaption) {
    QAccessibleInterface* form = QAccessible::queryAccessibleInterface(window->form.widget());
    EXPECT_EQ(form->role(), QAccessible::Window);
    EXPECT_EQ(Text(form, QAccessible::Name), "Huevane...");
}

TEST_F(AccessibilityTest, ComboBoxesAreLabelledByTheirNameAndReadTheirTextAsValue) {
    struct Row {
        const platform::ComboBox& box;
        const char* name;
        const char* value;
    };
    for (const Row& row : {Row{window->Combo1, "Font face", "DejaVu Sans"},
                           Row{window->Combo2, "HTML size", "1. XX-Small"}}) {
        QAccessibleInterface* accessible = Accessible(row.box);
        EXPECT_EQ(Text(accessible, QAccessible::Value), row.value);
        // Asks for the relations in which another object is the label of this one. Exactly one is
        // required, which also makes front() valid below.
        const auto labels = accessible->relations(QAccessible::Label);
        ASSERT_EQ(labels.size(), 1) << row.name;
        EXPECT_EQ(Text(labels.front().first, QAccessible::Name), row.name);
        EXPECT_GT(Text(accessible, QAccessible::Description).size(), 20u) << row.name;
        // The focus of an editable box is announced on its text field.
        QAccessibleInterface* field = accessible->focusChild();
        ASSERT_NE(field, nullptr) << row.name;
        EXPECT_EQ(Text(field, QAccessible::Name), row.name);
    }
}

TEST_F(AccessibilityTest, HelpersAreLeftOutOfTheTreeAndEverythingTheUserMeetsIsInIt) {
    // The tree is read once and serves all three loops: the helpers must be missing from it, while
    // the named controls and those that carry their own caption must be present.
    const std::set<const QObject*> tree = TreeOf(window->form.widget());
    for (const platform::Control* helper : Helpers(*window))
        EXPECT_EQ(tree.count(helper->widget()), 0u) << helper->widget()->metaObject()->className();
    for (const NamedControl& row : kNamed)
        EXPECT_EQ(tree.count(row.control(*window).widget()), 1u) << row.name;
    for (const platform::Control* seen : std::vector<const platform::Control*>{
             &window->Label6, &window->Command3, &window->Command6, &window->Combo1,
             &window->Combo2, &window->Option1, &window->Check1})
        EXPECT_EQ(tree.count(seen->widget()), 1u) << seen->widget()->metaObject()->className();
}

// The note after an export is a notification, which a screen reader speaks as it appears, and it
// reads out the note's text; it stands in the tree beside the controls. (The announcement itself
// goes over AT-SPI: tests/e2e/accessible_events_test.py listens for it.)
TEST_F(AccessibilityTest, TheNoteAfterAnExportIsANotificationThatReadsItsText) {
    window->show();
    window->Picture3.setBackColor(engine::MakeColour(0x12, 0x34, 0x56));
    // The label holds the same three bytes in reverse order. Finding "123456" in the note's name
    // therefore shows that the note does not simply repeat this caption.
    window->Label1.setCaption("563412");
    window->Command1.press();
    const QLabel* note = notes.shown();
    ASSERT_NE(note, nullptr);
    // The query takes a pointer to a non-const object, hence the cast.
    QAccessibleInterface* accessible =
        QAccessible::queryAccessibleInterface(const_cast<QLabel*>(note));
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::Notification);
    EXPECT_EQ(Text(accessible, QAccessible::Name), note->text().toStdString());
    EXPECT_NE(Text(accessible, QAccessible::Name).find("123456"), std::string::npos);
    EXPECT_EQ(TreeOf(window->form.widget()).count(note), 1u);
}

// The adapter's side: a control hidden from assistive technology drops out of its parent's
// children at once, its children with it, and comes back when shown again.
TEST(AccessibleTree, AHiddenControlLeavesItsParentsChildrenAndComesBack) {
    platform::Form form{490, 392};
    platform::CommandButton first(form), helper(form), last(form);
    platform::PictureBox holder(form, true);
    platform::Label inside(holder);
    QAccessibleInterface* parent = QAccessible::queryAccessibleInterface(form.widget());
    // Counted before anything is hidden. It is 4, for first, helper, last and holder; inside is a
    // child of holder and does not count here.
    const int all = parent->childCount();
    // Asks the interface anew on each call, so that it shows the children as they are after the
    // latest change.
    const auto children = [&] {
        std::vector<const QObject*> objects;
        for (int i = 0; i < parent->childCount(); ++i)
            objects.push_back(parent->child(i)->object());
        return objects;
    };

    helper.setAccessibleHidden(true);
    holder.setAccessibleHidden(true);
    // Two of the four direct children are hidden, which leaves first and last, in that order.
    EXPECT_EQ(parent->childCount(), all - 2);
    EXPECT_EQ(children(), (std::vector<const QObject*>{first.widget(), last.widget()}));
    // The hidden control can still be asked for its interface, but its parent no longer knows a
    // position for it.
    EXPECT_EQ(parent->indexOfChild(QAccessible::queryAccessibleInterface(helper.widget())), -1);
    // This label was not hidden itself; it is gone because the walk no longer reaches its parent.
    EXPECT_EQ(TreeOf(form.widget()).count(inside.widget()), 0u);

    // Only the helper is shown again. It must return to its old place between the other two and
    // not at the end, while holder stays out.
    helper.setAccessibleHidden(false);
    EXPECT_EQ(children(),
              (std::vector<const QObject*>{first.widget(), helper.widget(), last.widget()}));
}

}  // namespace
}  // namespace window_test
