/*
 * Gathers the process's memory figures and a count of widgets by class and prints them as one
 * line. Report measures at the moment it is called and waits for nothing. WaitShownAndIdle
 * therefore has to come first if the figures are to describe a shown window.
 */
#include "probe_report.h"

#include <QWidget>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>

#include "idle.h"

namespace bench {

namespace {

long StatusKilobytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        // The colon keeps a longer field name with the same beginning from matching.
        if (line.rfind(field + ":", 0) != 0) continue;
        std::istringstream value(line.substr(field.size() + 1));
        long kilobytes = 0;
        value >> kilobytes;
        return kilobytes;
    }
    return 0;
}

}  // namespace

long ResidentKilobytes() { return StatusKilobytes("VmRSS"); }
long PeakResidentKilobytes() { return StatusKilobytes("VmHWM"); }

std::string WidgetCensus(QWidget* window) {
    std::map<std::string, int> counts;
    ++counts[window->metaObject()->className()];
    // The search goes through all levels below the window but leaves out the window itself, hence
    // the separate count above.
    for (const QWidget* child : window->findChildren<QWidget*>())
        ++counts[child->metaObject()->className()];
    std::string census;
    for (const auto& [name, count] : counts)
        census += (census.empty() ? "" : ",") + name + ":" + std::to_string(count);
    return census;
}

bool WaitShownAndIdle(QWidget* window) {
    const bool exposed = WaitExposed(window);
    Settle();
    return exposed;
}

void Report(QWidget* window) {
    std::printf("ready rss_kb=%ld hwm_kb=%ld widgets=%s\n", ResidentKilobytes(),
                PeakResidentKilobytes(), WidgetCensus(window).c_str());
    // Output to a pipe is buffered, so without this a waiting reader might not see the line until
    // exit.
    std::fflush(stdout);
}

}  // namespace bench
