#pragma once

#include <memory>
#include <string>

#include "engine/colour.h"
#include "platform/control.h"

class QWidget;

namespace platform {

class FramePlacement;

// The window: a fixed-size drawing area with a caption, in which controls are placed.
class Form : public Container {
public:
    Form(int clientWidth, int clientHeight);
    ~Form() override;

    QWidget* clientWidget() const override { return window_.get(); }
    QWidget* widget() const { return window_.get(); }

    void setCaption(const std::string& caption);
    void setBackColor(engine::ColourValue colour);
    // Left and top edges of the whole window, frame included. Before the window is shown its
    // frame is not known: the position is then taken for the frame's centre, as if the frame
    // were the drawing area, and the frame is placed around that centre once it is known.
    void move(int left, int top);
    int left() const;
    int top() const;
    // The whole window, frame included.
    int frameWidth() const;
    int frameHeight() const;
    int clientWidth() const;
    int clientHeight() const;
    void show();
    void close();
    // Shown on the screen: false before the first show and once the window is closed.
    bool visible() const;

private:
    std::unique_ptr<QWidget> window_;
    FramePlacement* placement_;  // owned by the window
};

}  // namespace platform
