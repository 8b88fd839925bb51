#include <QApplication>
#include <QClipboard>
#include <QHelpEvent>
#include <QImage>
#include <QMimeData>
#include <QToolTip>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "window/appearance.h"
#include "window/control_rows.h"
#include "window_fixture.h"

namespace window_test {
namespace {

using window::hexcol_2;

// Every control the user can see, in every state that shows some of them, shows its tooltip
// where the pointer rests on it, as the platform asks: a tooltip event to the widget under the
// pointer, passed on to the widgets it lies in.
class HoverTipTest : public ShownWindowTest {
protected:
    // The control a widget belongs to: the nearest one of the rows among it and its containers.
    const platform::Control* controlOf(QWidget* widget) const {
        for (; widget != nullptr; widget = widget->parentWidget()) {
            for (const window::ControlRow& row : window::kControlRows) {
                const platform::Control& control = window->controls().control(row.name);
                if (control.widget() == widget) return &control;
            }
        }
        return nullptr;
    }
    // A point of the window where the pointer rests on the control itself, if any.
    std::optional<QPoint> restingPointOn(const platform::Control& control) const {
        QWidget* form = window->form.widget();
        const QRect place(control.widget()->mapTo(form, QPoint(0, 0)), control.widget()->size());
        for (int y = place.top(); y <= place.bottom(); y += 2)
            for (int x = place.left(); x <= place.right(); x += 2)
                if (controlOf(form->childAt(x, y)) == &control) return QPoint(x, y);
        return std::nullopt;
    }
    // What a tooltip says with the pointer resting at a point of the window.
    std::string tipAt(QPoint at) const {
        QWidget* form = window->form.widget();
        QWidget* under = form->childAt(at);
        QHelpEvent rest(QEvent::ToolTip, under->mapFrom(form, at), form->mapToGlobal(at));
        QApplication::sendEvent(under, &rest);
        return QToolTip::isVisible() ? QToolTip::text().toStdString() : std::string();
    }
    // The rows of the controls that lie in the drawing area, where the user can meet them.
    static bool InDrawingArea(const window::ControlRow& row) {
        return row.bounds.left < window::kOutsideLeft;
    }
};

TEST_F(HoverTipTest, EveryControlTheUserCanSeeSaysWhatItDoes) {
    auto* small = new QMimeData;
    QImage picture(20, 10, QImage::Format_RGB32);
    picture.fill(Qt::green);
    small->setImageData(picture);
    struct State {
        const char* name;
        std::function<void(hexcol_2&)> arrange;
    };
    const State states[] = {
        {"at start", [](hexcol_2&) {}},
        {"a small image pasted",
         [&](hexcol_2& w) {
             QGuiApplication::clipboard()->setMimeData(small);
             w.Command3.press();
         }},
        {"the size panel open", [](hexcol_2& w) { w.Command16.press(); }},
        {"a text image taller than its frame",
         [](hexcol_2& w) {
             w.Command22.press();
             std::string text;
             for (int line = 0; line < 80; ++line) text += "line\r\n";
             w.Text1.setText(text);
             w.Command6.press();
         }},
    };
    std::set<std::string> met;
    for (const State& state : states) {
        SCOPED_TRACE(state.name);
        state.arrange(*window);
        for (const window::ControlRow& row : window::kControlRows) {
            const platform::Control& control = window->controls().control(row.name);
            if (!InDrawingArea(row) || !control.widget()->isVisibleTo(window->form.widget()))
                continue;
            const std::optional<QPoint> at = restingPointOn(control);
            if (!at) continue;  // covered by others in this state
            met.insert(row.name);
            // The corner between the viewport's bars does nothing, and says nothing.
            if (std::string_view(row.name) == "Picture4") continue;
            SCOPED_TRACE(row.name);
            EXPECT_FALSE(control.toolTip().empty());
            EXPECT_EQ(tipAt(*at), control.toolTip());
        }
    }
    for (const window::ControlRow& row : window::kControlRows) {
        if (InDrawingArea(row) && std::string_view(row.name) != "Picture14") {
            EXPECT_TRUE(met.count(row.name)) << row.name << " was never where the pointer rests";
        }
    }
    // The Shift forms are told, and the size boxes say what they take.
    EXPECT_NE(window->Command1.toolTip().find("Shift+click copies #RRGGBB"), std::string::npos);
    EXPECT_NE(window->Command13.toolTip().find("Shift+click copies HTML5"), std::string::npos);
    EXPECT_NE(window->Command3.toolTip().find("Shift+click picks a colour from anywhere on the "
                                              "screen"),
              std::string::npos);
    for (const platform::PictureBox* source :
         {&window->Picture1, &window->Picture5, &window->Picture2, &window->Picture12})
        EXPECT_NE(source->toolTip().find("arrow keys"), std::string::npos)
            << "a colour source does not tell that the arrow keys pick";
    EXPECT_EQ(window->Text3.toolTip(), "Width, 1 to 1530 pixels");
    EXPECT_EQ(window->Text2.toolTip(), "Height, 1 to 1530 pixels");
}

}  // namespace
}  // namespace window_test
