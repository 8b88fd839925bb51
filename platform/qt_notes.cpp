#include "platform/qt_notes.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCursor>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QToolTip>
#include <algorithm>

#include "platform/control.h"

namespace platform {

namespace {

constexpr int kGap = 2;  // between the control and its note

constexpr const char* kNoteProperty = "huevaneNote";

// A screen reader speaks a notification as it appears, wherever the focus is, as it does a
// desktop notification; a plain label's text is read only when the user goes to it.
class NoteAccessible : public QAccessibleWidget {
public:
    explicit NoteAccessible(QLabel* label) : QAccessibleWidget(label, QAccessible::Notification) {}

    QString text(QAccessible::Text text) const override {
        if (text == QAccessible::Name) return static_cast<const QLabel*>(widget())->text();
        return QAccessibleWidget::text(text);
    }
};

QAccessibleInterface* NoteAccessibleFactory(const QString& className, QObject* object) {
    if (className != QLatin1String("QLabel") || object == nullptr ||
        !object->property(kNoteProperty).toBool())
        return nullptr;
    return new NoteAccessible(static_cast<QLabel*>(object));
}

QLabel* MakeNoteLabel(QWidget* window) {
    static const bool described = [] {
        QAccessible::installFactory(&NoteAccessibleFactory);
        return true;
    }();
    (void)described;
    auto* label = new QLabel(window);
    label->setProperty(kNoteProperty, true);
    label->setTextFormat(Qt::PlainText);
    // The pointer reaches the control under the note, and the keyboard stays where it was.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->setFocusPolicy(Qt::NoFocus);
    label->setPalette(QToolTip::palette());
    label->setFont(QToolTip::font());
    label->setForegroundRole(QPalette::ToolTipText);
    label->setBackgroundRole(QPalette::ToolTipBase);
    label->setAutoFillBackground(true);
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    label->setMargin(2);
    return label;
}

// Below the control if the note fits there, else above it; never across the window's sides.
QPoint NotePlace(const QRect& control, QSize note, QSize window) {
    int top = control.bottom() + 1 + kGap;
    if (top + note.height() > window.height()) top = control.top() - kGap - note.height();
    const int left = std::clamp(control.left(), 0, std::max(window.width() - note.width(), 0));
    return {left, std::max(top, 0)};
}

}  // namespace

// Watches the whole program's mouse while a note is shown. A move counts only where the pointer
// really went somewhere: Qt also sends moves of its own, at the same place, when what lies under
// the pointer changes.
class QtNotes::Dismisser : public QObject {
public:
    explicit Dismisser(QtNotes& owner) : owner_(owner) {}

    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick:
            case QEvent::NonClientAreaMouseButtonPress: owner_.hide(); break;
            case QEvent::MouseMove:
            case QEvent::NonClientAreaMouseMove:
                if (static_cast<QMouseEvent*>(event)->globalPosition().toPoint() != pointerAtShow)
                    owner_.hide();
                break;
            default: break;
        }
        return false;
    }

    QPointer<QLabel> label;
    QPoint pointerAtShow;
    bool watching = false;

private:
    QtNotes& owner_;
};

QtNotes::QtNotes(Timer& timer) : timer_(timer), dismisser_(std::make_unique<Dismisser>(*this)) {}

QtNotes::~QtNotes() {
    hide();
    delete dismisser_->label.data();
}

void QtNotes::show(const Control& at, const std::string& text, int milliseconds) {
    QWidget* control = at.widget();
    QWidget* window = control->window();
    QPointer<QLabel>& label = dismisser_->label;
    if (!label || label->parentWidget() != window) {
        delete label.data();
        label = MakeNoteLabel(window);
    }
    // A note that replaces one on show appears anew, so that it is announced as the first was.
    label->hide();
    label->setText(QString::fromStdString(text));
    label->adjustSize();
    const QRect place(control->mapTo(window, QPoint(0, 0)), control->size());
    label->move(NotePlace(place, label->size(), window->size()));
    label->raise();
    label->show();

    dismisser_->pointerAtShow = QCursor::pos();
    if (!dismisser_->watching) {
        qApp->installEventFilter(dismisser_.get());
        dismisser_->watching = true;
    }
    timer_.start(milliseconds, [this] { hide(); });
}

void QtNotes::hide() {
    if (dismisser_->watching) {
        qApp->removeEventFilter(dismisser_.get());
        dismisser_->watching = false;
    }
    timer_.stop();
    if (dismisser_->label) dismisser_->label->hide();
}

const QLabel* QtNotes::shown() const {
    const QLabel* label = dismisser_->label.data();
    return label != nullptr && !label->isHidden() ? label : nullptr;
}

}  // namespace platform
