#pragma once

class QWidget;

namespace bench {

// Lets pending events run until none are left: the application idle. Bounded, since a platform
// may keep a trickle of events coming.
void Settle();

// Lets events run until the top-level widget is exposed (on X11: mapped and exposed); false
// when it is not within seconds.
bool WaitExposed(QWidget* window);

}  // namespace bench
