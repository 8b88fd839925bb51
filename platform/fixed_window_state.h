#pragma once

class QWidget;

namespace platform {

// Keeps a fixed-size top-level window out of the maximised and the fullscreen states, whoever
// asks for them: the title bar that Qt draws on Wayland offers a maximise button whatever the
// window's flags say, a compositor may maximise a window or fill the screen with it on its own
// (Weston's Super+Shift+M and Super+Shift+F), and on X11 a window manager may be asked to
// (`wmctrl -b add,fullscreen`), growing the window past its drawing area or painting its
// controls black. Whatever was shown in the meantime is painted again.
void RefuseSizedStates(QWidget& window);

}  // namespace platform
