#pragma once

class QWidget;

namespace platform {

// Keeps a fixed-size top-level window at its size whoever asks for another: the title bar that
// Qt draws on Wayland offers a maximise button whatever the window's flags say, a compositor may
// maximise a window or fill the screen with it on its own (Weston's Super+Shift+M and
// Super+Shift+F), and on X11 a window manager may be asked to (`wmctrl -b add,fullscreen`),
// which grew the window past its drawing area. The window is kept out of the maximised state,
// and on X11 out of fullscreen; a fullscreen window on Wayland keeps its own size, centred by the
// compositor. At every change of state the whole window is painted again.
void RefuseSizedStates(QWidget& window);

}  // namespace platform
