#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

#include "platform/fonts.h"

class QFont;
class QWidget;

namespace platform {

// Anything controls can be placed in: the form or a picture box. Positions are offsets from the
// top-left corner of its drawing area, in pixels.
class Container {
public:
    virtual ~Container() = default;
    virtual QWidget* clientWidget() const = 0;
};

// The properties every control shares. They take effect at once.
class Control {
public:
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;
    virtual ~Control();

    void setVisible(bool visible);
    bool visible() const;
    void setEnabled(bool enabled);
    bool enabled() const;

    void move(int left, int top);
    void setGeometry(int left, int top, int width, int height);
    virtual void resize(int width, int height);
    int left() const;
    int top() const;
    int width() const;
    int height() const;

    void setFont(const FontSpec& font);
    const FontSpec& font() const { return font_; }

    // Brings the control in front of its siblings.
    void bringToFront();
    // Gives the control the keyboard focus, or gives it the focus once its window is shown.
    void setFocus();
    bool hasFocus() const;

    // Whether the control takes the keyboard focus, by Tab or otherwise. A control the user
    // cannot see, outside the drawing area or covered by another, should not.
    void setTabStop(bool tabStop);
    bool tabStop() const;

    // What assistive technology announces for the control: a short name and a sentence on what
    // it shows and what pressing it does.
    virtual void setAccessibleName(const std::string& name);
    virtual void setAccessibleDescription(const std::string& description);
    // What a tooltip says when the pointer rests on the control.
    void setToolTip(const std::string& tip);
    std::string toolTip() const;
    // A helper the user never meets is left out of the accessibility tree, with its children.
    void setAccessibleHidden(bool hidden);
    bool accessibleHidden() const;

    QWidget* widget() const;

protected:
    explicit Control(QWidget* widget);
    virtual void applyFont(const QFont& font);
    // For controls whose widgets call back into them: deletes the widget while the control's own
    // members are still alive.
    void destroyWidget();

private:
    struct Private;
    std::unique_ptr<Private> d_;
    FontSpec font_;
};

// Tab visits these controls one after the other, in the order given, wherever the first of them
// stands among the others.
void SetTabOrder(std::initializer_list<const Control*> controls);

using Handler = std::function<void()>;

inline void Fire(const Handler& handler) {
    if (handler) handler();
}

}  // namespace platform
