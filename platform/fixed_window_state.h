#pragma once

class QWidget;

namespace platform {

// Keeps a fixed-size top-level window out of the maximised state, whoever asks for it: the
// title bar that Qt draws on Wayland offers a maximise button whatever the window's flags say,
// and a compositor may maximise a window on its own (Weston's Super+Shift+M). A fullscreen
// window stays as the compositor put it: there a window smaller than the screen is allowed,
// and it keeps its own size.
void RefuseMaximisedState(QWidget& window);

}  // namespace platform
