#pragma once

#include <string>

class QWidget;

// What the two start-up programs, the real window and the bare one, report to the benchmark
// that starts them: one line on standard output once their window is shown and idle.
namespace bench {

// Resident memory now and at its peak, in kilobytes, from /proc/self/status (0 where missing).
long ResidentKilobytes();
long PeakResidentKilobytes();

// How many widgets of each class the window holds, itself included, as "QLabel:5,QWidget:40".
std::string WidgetCensus(QWidget* window);

// Shows nothing itself: waits until `window` is exposed (on X11: mapped) and the application
// idle, for a start-up figure.
bool WaitShownAndIdle(QWidget* window);

// Writes "ready rss_kb=... hwm_kb=... widgets=..." and a line end, and flushes it.
void Report(QWidget* window);

}  // namespace bench
