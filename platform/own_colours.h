#pragma once

#include <QPalette>

#include "engine/colour.h"

class QWidget;

namespace platform {

// Gives a widget a background colour of the program's own and, with it, the text colour that
// reads on it, so that the program's colours hold whatever the desktop's palette: a desktop's
// light text would vanish on the program's white or light grey. Every other colour of the
// widget stays the desktop's.
//
// Not for the window itself: no text lies on its grey, and the style draws the arrows of the
// scroll bars in the window's text colour on the desktop's button colour, where a black one
// would vanish on a dark desktop.
void SetOwnBackground(QWidget& widget, QPalette::ColorRole background, QPalette::ColorRole text,
                      engine::ColourValue colour);

}  // namespace platform
