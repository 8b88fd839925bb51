#pragma once

class QWidget;

namespace bench {

// Lets pending events run until none are left: the application idle. Bounded, since a platform
// may keep a trickle of events coming.
void Settle();

// Lets events run until the top-level widget is exposed (on X11: mapped and exposed); false
// when it is not within seconds.
bool WaitExposed(QWidget* window);

// What the two start-up programs, the real window and the bare one, report to the benchmark
// that starts them once their window is shown and idle: one line on standard output,
// "ready rss_kb=... hwm_kb=... widgets=QLabel:5,QWidget:40,...", their resident memory now and
// at its peak and how many widgets of each class the window holds, itself included.
void Report(QWidget* window);

}  // namespace bench
