/*
 * Forwards the common operations of a control to the Qt widget it wraps, converting strings and
 * fonts on the way. The widget is reached through a guarded pointer, since either the control or
 * the widget's Qt parent may delete it first. Apart from destruction, the methods use that pointer
 * unchecked, so they need the widget to be alive.
 */
#include "platform/control.h"

#include <QPointer>
#include <QWidget>

#include "platform/accessibility.h"
#include "platform/font_conversion.h"

namespace platform {

// The widget belongs to its Qt parent; the pointer clears itself when the parent goes first.
struct Control::Private {
    QPointer<QWidget> widget;
    // Used when a tab stop is turned on for a widget that had no focus policy to remember.
    Qt::FocusPolicy tabFocusPolicy = Qt::TabFocus;
};

Control::Control(QWidget* widget) : d_(new Private{widget}) {}

Control::~Control() { destroyWidget(); }

QWidget* Control::widget() const { return d_->widget.data(); }

// Deleting null does nothing, so this may run again, or after the Qt parent has deleted the
// widget.
void Control::destroyWidget() { delete d_->widget.data(); }

void Control::setVisible(bool visible) {
    ChangeUnheardWhereHidden(widget(), [&] { widget()->setVisible(visible); });
}

// The control's own visibility, whether or not its window is on screen yet.
bool Control::visible() const { return !widget()->isHidden(); }

void Control::setEnabled(bool enabled) { widget()->setEnabled(enabled); }

// Also false while a parent widget is disabled, even after setEnabled(true) on this control.
bool Control::enabled() const { return widget()->isEnabled(); }

void Control::move(int left, int top) { widget()->move(left, top); }

void Control::setGeometry(int left, int top, int width, int height) {
    move(left, top);
    resize(width, height);
}

void Control::resize(int width, int height) { widget()->resize(width, height); }

int Control::left() const { return widget()->x(); }
int Control::top() const { return widget()->y(); }
int Control::width() const { return widget()->width(); }
int Control::height() const { return widget()->height(); }

void Control::setFont(const FontSpec& font) {
    // The spec is kept as given; applyFont receives only the Qt font made from it.
    font_ = font;
    applyFont(ToWidgetFont(font));
}

void Control::applyFont(const QFont& font) { widget()->setFont(font); }

void Control::bringToFront() { widget()->raise(); }

void Control::setFocus() { widget()->setFocus(Qt::OtherFocusReason); }
bool Control::hasFocus() const { return widget()->hasFocus(); }

// Turning the tab stop off keeps the kind's own focus policy for when it is turned on again.
void Control::setTabStop(bool tabStop) {
    const Qt::FocusPolicy policy = widget()->focusPolicy();
    if (!tabStop) {
        // NoFocus is never stored, so turning the tab stop off twice doesn't lose the policy. A
        // StrongFocus widget goes to NoFocus, stays there on the second call, and gets StrongFocus
        // back when turned on.
        if (policy != Qt::NoFocus) d_->tabFocusPolicy = policy;
        widget()->setFocusPolicy(Qt::NoFocus);
    } else if (policy == Qt::NoFocus) {
        widget()->setFocusPolicy(d_->tabFocusPolicy);
    }
}

// Tests the Tab bit alone: StrongFocus contains it and counts, ClickFocus doesn't.
bool Control::tabStop() const { return (widget()->focusPolicy() & Qt::TabFocus) != 0; }

void Control::setAccessibleName(const std::string& name) {
    widget()->setAccessibleName(QString::fromStdString(name));
}

void Control::setAccessibleDescription(const std::string& description) {
    widget()->setAccessibleDescription(QString::fromStdString(description));
}

void Control::setToolTip(const std::string& tip) {
    widget()->setToolTip(QString::fromStdString(tip));
}

std::string Control::toolTip() const { return widget()->toolTip().toStdString(); }

void Control::setAccessibleHidden(bool hidden) { SetAccessibleHidden(widget(), hidden); }

bool Control::accessibleHidden() const { return IsAccessibleHidden(widget()); }

// Qt links two widgets at a time, so the list is chained from front to back: A, B, C becomes A to
// B, then B to C. A list of one or none changes nothing.
void SetTabOrder(std::initializer_list<const Control*> controls) {
    const Control* previous = nullptr;
    for (const Control* control : controls) {
        if (previous != nullptr) QWidget::setTabOrder(previous->widget(), control->widget());
        previous = control;
    }
}

}  // namespace platform
