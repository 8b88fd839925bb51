// The window has a fixed size, so it refuses to be maximised: asked by the program or through its
// window the way a title bar's button asks, it stays in the normal state at its own size.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QWidget>
#include <QWindow>

#include "platform/form.h"

namespace {

struct MaximiseRequest {
    const char* name;
    void (*request)(QWidget& window);
};

const MaximiseRequest kRequests[] = {
    {"showMaximized", [](QWidget& window) { window.showMaximized(); }},
    {"setWindowState", [](QWidget& window) { window.setWindowState(Qt::WindowMaximized); }},
    {"the window's own state, as a title bar sets it",
     [](QWidget& window) { window.windowHandle()->setWindowStates(Qt::WindowMaximized); }},
};

TEST(FormState, AMaximisedFixedSizeWindowCouldNotKeepItsSize) {
    for (const auto& request : kRequests) {
        SCOPED_TRACE(request.name);
        platform::Form form{490, 392};
        form.show();
        request.request(*form.widget());
        // The state the window system reports comes back as events.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        EXPECT_FALSE(form.widget()->windowState().testFlag(Qt::WindowMaximized));
        EXPECT_FALSE(form.widget()->windowHandle()->windowStates().testFlag(Qt::WindowMaximized));
        EXPECT_EQ(form.clientWidth(), 490);
        EXPECT_EQ(form.clientHeight(), 392);
    }
}

}  // namespace
