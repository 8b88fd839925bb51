#include "platform/command_button.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>

namespace platform {

namespace {

// The style marks a focused button with a thin coloured edge only, easy to miss on the grey
// form; a dotted box around the caption shows the keyboard focus plainly, as classic forms do.
//
// The button also remembers the modifiers of the mouse or key event that clicks it, for the
// click handler to ask. Space clicks as it is let go, so its click takes the modifiers held when
// it went down: Shift let go first still asks for the Shift form. Enter and the keypad's Enter
// press the focused button at once, with the modifiers they are pressed with.
class FocusShowingButton : public QPushButton {
public:
    using QPushButton::QPushButton;

    bool shiftHeld() const { return modifiers_.testFlag(Qt::ShiftModifier); }
    bool controlHeld() const { return modifiers_.testFlag(Qt::ControlModifier); }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override {
        during(event->modifiers(), [&] { QPushButton::mouseReleaseEvent(event); });
    }
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            if (!event->isAutoRepeat()) during(event->modifiers(), [&] { click(); });
            return;
        }
        if (event->key() == Qt::Key_Space && !event->isAutoRepeat())
            spaceWentDownWith_ = event->modifiers();
        during(event->modifiers(), [&] { QPushButton::keyPressEvent(event); });
    }
    void keyReleaseEvent(QKeyEvent* event) override {
        const Qt::KeyboardModifiers held =
            event->key() == Qt::Key_Space ? spaceWentDownWith_ : event->modifiers();
        during(held, [&] { QPushButton::keyReleaseEvent(event); });
    }

    void paintEvent(QPaintEvent* event) override {
        QPushButton::paintEvent(event);
        if (!hasFocus() || !window()->testAttribute(Qt::WA_KeyboardFocusChange)) return;
        QPainter painter(this);
        painter.setPen(QPen(palette().color(QPalette::ButtonText), 1, Qt::DotLine));
        painter.drawRect(rect().adjusted(2, 2, -3, -3));
    }

private:
    template <typename Handle>
    void during(Qt::KeyboardModifiers modifiers, Handle handle) {
        const Qt::KeyboardModifiers outer = modifiers_;
        modifiers_ = modifiers;
        handle();
        modifiers_ = outer;
    }

    Qt::KeyboardModifiers modifiers_;
    Qt::KeyboardModifiers spaceWentDownWith_;
};

}  // namespace

CommandButton::CommandButton(Container& parent)
    : Control(new FocusShowingButton(parent.clientWidget())) {
    button()->setAutoDefault(false);
    button()->setFocusPolicy(Qt::TabFocus);
    QObject::connect(button(), &QPushButton::clicked, button(), [this] {
        const auto* held = static_cast<FocusShowingButton*>(button());
        click({held->shiftHeld(), held->controlHeld()});
    });
    button()->show();
}

QPushButton* CommandButton::button() const { return static_cast<QPushButton*>(widget()); }

// A click nested in another keeps its own state, and the outer one gets its own back.
void CommandButton::click(Modifiers held) {
    const Modifiers outer = clickedWith_;
    clickedWith_ = held;
    Fire(onClick);
    clickedWith_ = outer;
}

void CommandButton::setCaption(const std::string& caption) {
    caption_ = caption;
    // A caption shows "&" literally, as the captions of this window are written.
    button()->setText(QString::fromStdString(caption).replace('&', QStringLiteral("&&")));
}

void CommandButton::setCancel(bool cancel) {
    delete escape_;
    escape_ = nullptr;
    if (!cancel) return;
    auto* shortcut = new QShortcut(QKeySequence(Qt::Key_Escape), button()->window());
    shortcut->setContext(Qt::WindowShortcut);
    // A cancel button that cannot be seen, on a hidden panel, is not pressed by Escape either.
    QObject::connect(shortcut, &QShortcut::activated, button(), [this] {
        if (button()->isVisibleTo(button()->window())) press();
    });
    escape_ = shortcut;
}

}  // namespace platform
