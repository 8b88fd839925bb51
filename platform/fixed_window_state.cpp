#include "platform/fixed_window_state.h"

#include <QEvent>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace platform {

namespace {

constexpr Qt::WindowStates kSizedStates = Qt::WindowMaximized | Qt::WindowFullScreen;

// The xdg-shell protocol requires a maximised window to draw itself at exactly the size the
// compositor gives, and Weston ends the connection at the first frame that does not. Qt
// acknowledges the compositor's maximised state before the window hears of it, and Weston
// sends no new state when asked to leave it before a frame has shown it, so the one way out
// that breaks no rule is a new surface: the window is hidden and shown again, and the new
// surface starts in the normal state. A compositor that maximised that new surface too would
// have it recreated for ever; the window then stays maximised (at its own size) instead.
// A fullscreen window may keep its size there, and the compositor centres it: that is how a
// shell that gives every window the whole output (Weston's kiosk shell) shows it from its first
// frames on, in a way the program cannot tell from a user's request, so there the window stays
// fullscreen at its own size.
class SizedStateRefusal : public QObject {
public:
    explicit SizedStateRefusal(QWidget& window) : QObject(&window), window_(window) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &window_) return false;
        if (event->type() == QEvent::Paint) shownSinceRecreated_ = true;
        if (event->type() == QEvent::WindowStateChange) {
            paintAllAgain();
            refuseSized(event->spontaneous());
        }
        return false;
    }

private:
    // Qt takes the title bar it draws on Wayland away when the window fills the screen, and back
    // when it leaves, and the controls that show pictures were not painted again: black.
    void paintAllAgain() {
        QTimer::singleShot(0, &window_, [this] {
            for (QWidget* child : window_.findChildren<QWidget*>()) child->update();
            window_.update();
        });
    }
    void refuseSized(bool fromTheWindowSystem) {
        const Qt::WindowStates states = window_.windowState();
        if (!(states & kSizedStates)) return;
        if (fromTheWindowSystem && OnWayland()) {
            if (!shownSinceRecreated_) return;
            if (!states.testFlag(Qt::WindowMaximized)) return;
            shownSinceRecreated_ = false;
            // The new surface is created in the state the window holds, so it is put back
            // first.
            window_.setWindowState(states & ~kSizedStates);
            window_.hide();
            window_.show();
            return;
        }
        // Asked by the program, or on a desktop whose protocol lets a state be refused: the
        // window is put back at once, and what the window manager showed meanwhile is drawn
        // over.
        window_.setWindowState(states & ~kSizedStates);
        window_.update();
    }

    static bool OnWayland() {
        return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
    }

    QWidget& window_;
    bool shownSinceRecreated_ = true;
};

}  // namespace

void RefuseSizedStates(QWidget& window) {
    window.installEventFilter(new SizedStateRefusal(window));
}

}  // namespace platform
