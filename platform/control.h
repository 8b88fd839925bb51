#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>

#include "platform/fonts.h"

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

    QWidget* widget() const { return widget_.data(); }

protected:
    explicit Control(QWidget* widget);
    virtual void applyFont(const QFont& font);
    // For controls whose widgets call back into them: deletes the widget while the control's own
    // members are still alive.
    void destroyWidget();

private:
    // The widget belongs to its Qt parent; the pointer clears itself when the parent goes first.
    QPointer<QWidget> widget_;
    FontSpec font_;
};

using Handler = std::function<void()>;

inline void Fire(const Handler& handler) {
    if (handler) handler();
}

}  // namespace platform
