#include "platform/control.h"

#include "platform/accessibility.h"

namespace platform {

Control::Control(QWidget* widget) : widget_(widget) {}

Control::~Control() { destroyWidget(); }

void Control::destroyWidget() { delete widget_.data(); }

void Control::setVisible(bool visible) { widget_->setVisible(visible); }

// The control's own visibility, whether or not its window is on screen yet.
bool Control::visible() const { return !widget_->isHidden(); }

void Control::setEnabled(bool enabled) { widget_->setEnabled(enabled); }

bool Control::enabled() const { return widget_->isEnabled(); }

void Control::move(int left, int top) { widget_->move(left, top); }

void Control::setGeometry(int left, int top, int width, int height) {
    move(left, top);
    resize(width, height);
}

void Control::resize(int width, int height) { widget_->resize(width, height); }

int Control::left() const { return widget_->x(); }
int Control::top() const { return widget_->y(); }
int Control::width() const { return widget_->width(); }
int Control::height() const { return widget_->height(); }

void Control::setFont(const FontSpec& font) {
    font_ = font;
    applyFont(ToWidgetFont(font));
}

void Control::applyFont(const QFont& font) { widget_->setFont(font); }

void Control::bringToFront() { widget_->raise(); }

// Turning the tab stop off keeps the kind's own focus policy for when it is turned on again.
void Control::setTabStop(bool tabStop) {
    const Qt::FocusPolicy policy = widget_->focusPolicy();
    if (!tabStop) {
        if (policy != Qt::NoFocus) tabFocusPolicy_ = policy;
        widget_->setFocusPolicy(Qt::NoFocus);
    } else if (policy == Qt::NoFocus) {
        widget_->setFocusPolicy(tabFocusPolicy_);
    }
}

bool Control::tabStop() const { return (widget_->focusPolicy() & Qt::TabFocus) != 0; }

void Control::setAccessibleName(const std::string& name) {
    widget_->setAccessibleName(QString::fromStdString(name));
}

void Control::setAccessibleDescription(const std::string& description) {
    widget_->setAccessibleDescription(QString::fromStdString(description));
}

void Control::setAccessibleHidden(bool hidden) { SetAccessibleHidden(widget_, hidden); }

bool Control::accessibleHidden() const { return IsAccessibleHidden(widget_); }

void SetTabOrder(std::initializer_list<const Control*> controls) {
    const Control* previous = nullptr;
    for (const Control* control : controls) {
        if (previous != nullptr) QWidget::setTabOrder(previous->widget(), control->widget());
        previous = control;
    }
}

}  // namespace platform
