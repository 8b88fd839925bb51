#include "platform/screen_picker.h"

#include <xcb/xcb.h>

#include <QCursor>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <optional>
#include <utility>

#include "platform/screen_pixel.h"

namespace platform {

using Outcome = ScreenPick::Outcome;

// One pick under way. It answers once, from the event loop after the event that ended it, so
// that what the answer does cannot pull the pick out from under its own code.
class PickUnderWay : public QObject {
public:
    explicit PickUnderWay(std::function<void(ScreenPick)> done) : done_(std::move(done)) {}

    // No answer comes after this, not even one already on its way.
    void abandon() {
        done_ = nullptr;
        release();
    }

protected:
    void finish(ScreenPick pick) {
        release();
        if (!done_ || finished_) return;
        finished_ = true;
        QTimer::singleShot(0, this, [this, pick] {
            if (const auto done = std::exchange(done_, nullptr)) done(pick);
        });
    }
    // Gives back whatever the pick holds of the desktop.
    virtual void release() {}

private:
    std::function<void(ScreenPick)> done_;
    bool finished_ = false;
};

namespace {

// X11: the window grabs the pointer and the keyboard, so that the next press anywhere on the
// screen, over another program's window too, comes to it; the grab shows the cross everywhere.
// A left or middle press takes the pixel under the pointer; a right press or Escape cancels.
class PointerGrabPick : public PickUnderWay {
public:
    PointerGrabPick(QWidget* window, std::function<void(ScreenPick)> done)
        : PickUnderWay(std::move(done)), window_(window) {
        window_->installEventFilter(this);
        window_->grabMouse(QCursor(Qt::CrossCursor));
        window_->grabKeyboard();
        // Another program that holds the pointer already (a menu that is open) keeps it: the
        // press would never come, so the pick ends at once.
        if (window_->windowHandle() && !window_->windowHandle()->setMouseGrabEnabled(true))
            finish({Outcome::PointerBusy, {}});
    }
    ~PointerGrabPick() override { PointerGrabPick::release(); }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
            case QEvent::MouseButtonPress: {
                const bool cancels = static_cast<QMouseEvent*>(event)->button() == Qt::RightButton;
                const std::optional<ColourValue> colour =
                    cancels ? std::nullopt : ReadX11PixelUnderPointer(window_->winId());
                finish(colour ? ScreenPick{Outcome::Picked, *colour}
                              : ScreenPick{Outcome::Cancelled, {}});
                return true;
            }
            case QEvent::ShortcutOverride:
                // Taken as a key press, so that no shortcut of the window (Escape's among them)
                // takes the key from the pick.
                event->accept();
                return true;
            case QEvent::KeyPress:
                if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
                    finish({Outcome::Cancelled, {}});
                return true;
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick:
            case QEvent::MouseMove:
            case QEvent::Wheel:
            case QEvent::KeyRelease:
                return true;  // nothing in the window acts while the cross is out
            default: return false;
        }
    }

private:
    void release() override {
        if (!window_) return;
        window_->removeEventFilter(this);
        window_->releaseKeyboard();
        window_->releaseMouse();
        window_ = nullptr;
    }

    QWidget* window_;
};

// Elsewhere: the desktop portal's colour picker (org.freedesktop.portal.Screenshot.PickColor).
// The answer comes as a Response signal on a request object whose path the call's token names,
// so the signal is listened for before the call is made. A portal that does not take the call
// within 5 s, or refuses the pick, is as good as none. The user may then take their time.
class PortalPick : public PickUnderWay {
    Q_OBJECT

public:
    explicit PortalPick(std::function<void(ScreenPick)> done) : PickUnderWay(std::move(done)) {
        QDBusConnection bus = QDBusConnection::sessionBus();
        if (!bus.isConnected()) {
            finish({Outcome::NoPortal, {}});
            return;
        }
        static int picks = 0;
        const QString token = QStringLiteral("huevane%1").arg(++picks);
        QString sender = bus.baseService().mid(1);
        sender.replace(QLatin1Char('.'), QLatin1Char('_'));
        listenAt(
            QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2").arg(sender, token));

        QDBusMessage call = QDBusMessage::createMethodCall(
            kPortal, QStringLiteral("/org/freedesktop/portal/desktop"),
            QStringLiteral("org.freedesktop.portal.Screenshot"), QStringLiteral("PickColor"));
        call << QString() << QVariantMap{{QStringLiteral("handle_token"), token}};
        auto* taken = new QDBusPendingCallWatcher(bus.asyncCall(call, kCallMilliseconds), this);
        connect(taken, &QDBusPendingCallWatcher::finished, this,
                [this](QDBusPendingCallWatcher* w) {
                    const QDBusPendingReply<QDBusObjectPath> reply = *w;
                    if (reply.isError()) return finish({Outcome::NoPortal, {}});
                    // An older portal names a request path of its own choosing.
                    if (reply.value().path() != request_) listenAt(reply.value().path());
                });
    }

private slots:
    void answered(uint response, const QVariantMap& results) {
        if (response == 1) return finish({Outcome::Cancelled, {}});
        const std::optional<ColourValue> colour = ColourOf(results.value(QStringLiteral("color")));
        finish(response == 0 && colour ? ScreenPick{Outcome::Picked, *colour}
                                       : ScreenPick{Outcome::NoPortal, {}});
    }

private:
    static constexpr int kCallMilliseconds = 5000;
    static inline const QString kPortal = QStringLiteral("org.freedesktop.portal.Desktop");

    void listenAt(const QString& path) {
        QDBusConnection bus = QDBusConnection::sessionBus();
        if (!request_.isEmpty())
            bus.disconnect(kPortal, request_, QStringLiteral("org.freedesktop.portal.Request"),
                           QStringLiteral("Response"), this, SLOT(answered(uint, QVariantMap)));
        request_ = path;
        bus.connect(kPortal, request_, QStringLiteral("org.freedesktop.portal.Request"),
                    QStringLiteral("Response"), this, SLOT(answered(uint, QVariantMap)));
    }

    // The colour is three numbers from 0 to 1, red, green and blue, each rounded to a byte.
    static std::optional<ColourValue> ColourOf(const QVariant& value) {
        if (!value.canConvert<QDBusArgument>()) return std::nullopt;
        const QDBusArgument argument = value.value<QDBusArgument>();
        if (argument.currentType() != QDBusArgument::StructureType) return std::nullopt;
        double channel[3] = {};
        argument.beginStructure();
        argument >> channel[0] >> channel[1] >> channel[2];
        argument.endStructure();
        int byte[3] = {};
        for (int i = 0; i < 3; ++i) {
            if (!std::isfinite(channel[i])) return std::nullopt;
            byte[i] = static_cast<int>(std::lround(std::clamp(channel[i], 0.0, 1.0) * 255));
        }
        return engine::MakeColour(byte[0], byte[1], byte[2]);
    }

    QString request_;
};

}  // namespace

ScreenPicker::ScreenPicker() = default;
ScreenPicker::~ScreenPicker() { stop(); }

void ScreenPicker::start(QWidget* window, std::function<void(ScreenPick)> done) {
    stop();
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        pick_ = new PointerGrabPick(window, std::move(done));
    else
        pick_ = new PortalPick(std::move(done));
}

// Deleted later: stop() may be called from the answer of the pick itself.
void ScreenPicker::stop() {
    if (!pick_) return;
    pick_->abandon();
    pick_->deleteLater();
    pick_ = nullptr;
}

}  // namespace platform

#include "screen_picker.moc"
