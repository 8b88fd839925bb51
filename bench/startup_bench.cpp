// Start-up and memory of the program's window against a bare window with as many widgets of
// each kind, each started as a program of its own: the time from starting it to its window
// shown and idle on the offscreen platform, and the resident memory it then holds (the shipped
// program itself is timed to its window mapped on a real X server by display_bench). The peak
// figure starts the real window, makes a 1530 x 1530 shaded image, renders 100,000 characters and
// makes their HTML. Both programs report their widgets by class, and a figure whose floor has other
// widgets than the window stops with an error.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <sstream>
#include <string>
#include <vector>

#include "figures.h"
#include "support/process_spawn.h"

namespace {

constexpr int kReportTimeoutMs = 30000;
constexpr int kStartUps = 20;

struct Report {
    double seconds = 0;
    long residentKb = 0;
    long peakKb = 0;
    std::string widgets;
    std::string error;
};

// The line the program writes once its window is shown and idle; empty when none came in time.
std::string ReadLine(int fd) {
    std::string line;
    char c = 0;
    while (line.empty() || line.back() != '\n') {
        pollfd ready{fd, POLLIN, 0};
        if (poll(&ready, 1, kReportTimeoutMs) <= 0 || read(fd, &c, 1) != 1) return {};
        line += c;
    }
    return line;
}

// "ready rss_kb=... hwm_kb=... widgets=..."
void Parse(const std::string& line, Report& report) {
    std::istringstream words(line);
    std::string word;
    if (!(words >> word) || word != "ready") report.error = "no report from the program";
    while (words >> word) {
        const auto equals = word.find('=');
        const std::string name = word.substr(0, equals), value = word.substr(equals + 1);
        if (name == "rss_kb") report.residentKb = std::stol(value);
        if (name == "hwm_kb") report.peakKb = std::stol(value);
        if (name == "widgets") report.widgets = value;
    }
}

// Starts the program on the offscreen platform, times it until it reports, and waits for its end.
Report Run(const char* program, const char* mode) {
    Report report;
    int out[2];
    if (pipe2(out, O_CLOEXEC) != 0) {
        report.error = "no pipe";
        return report;
    }
    support::ProcessEnvironment environment = support::ProcessEnvironment::inherited();
    environment.set("QT_QPA_PLATFORM", "offscreen");
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid =
        support::spawnInOwnGroup({program, mode}, environment, {-1, out[1], -1}, &report.error);
    close(out[1]);
    const std::string line = pid > 0 ? ReadLine(out[0]) : std::string();
    report.seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    close(out[0]);
    if (pid <= 0) return report;
    Parse(line, report);
    if (line.empty()) kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    if (report.error.empty() && !(WIFEXITED(status) && WEXITSTATUS(status) == 0))
        report.error = std::string(program) + " failed";
    return report;
}

// Samples of one program's starts.
struct Samples {
    std::vector<double> milliseconds;
    std::vector<double> residentMb;
    std::vector<double> peakMb;
    void add(const Report& report) {
        milliseconds.push_back(report.seconds * 1000);
        residentMb.push_back(static_cast<double>(report.residentKb) / 1024);
        peakMb.push_back(static_cast<double>(report.peakKb) / 1024);
    }
};

// Starts the window and its floor in turn, so that both meet the same load of the machine, and
// times the window.
void StartInTurns(benchmark::State& state, const char* mode, Samples& window, Samples& floor) {
    for (const char* program : {HUEVANE_WINDOW_PROBE, HUEVANE_BARE_WINDOW})
        Run(program, mode);  // once untimed: the files they load are then cached
    for (auto _ : state) {
        const Report real = Run(HUEVANE_WINDOW_PROBE, mode);
        const Report bare = Run(HUEVANE_BARE_WINDOW, mode);
        for (const Report* report : {&real, &bare}) {
            if (!report->error.empty()) state.SkipWithError(report->error.c_str());
        }
        if (real.widgets != bare.widgets)
            state.SkipWithError(("the bare window holds other widgets: " + bare.widgets).c_str());
        if (state.error_occurred()) break;
        state.SetIterationTime(real.seconds);
        window.add(real);
        floor.add(bare);
    }
}

// A figure: the median of the window's samples, with the bare window's as its floor.
void SetFigure(benchmark::State& state, const char* name, const std::vector<double>& window,
               const std::vector<double>& floor) {
    state.counters[name] = bench::Median(window);
    bench::SetFloor(state, bench::Median(floor), name);
}

void BM_StartUp(benchmark::State& state) {
    state.SetLabel("start-up to the window shown and idle, offscreen");
    Samples window, floor;
    StartInTurns(state, "start", window, floor);
    SetFigure(state, "median_ms", window.milliseconds, floor.milliseconds);
    SetFigure(state, "resident_MB", window.residentMb, floor.residentMb);
    // No targets: this times a probe of the window; the real display's row times the program.
}

// The bare window has nothing to run: its peak is that of its start-up.
void BM_PeakMemory(benchmark::State& state) {
    state.SetLabel("start-up, then shaded image, render and HTML");
    Samples window, floor;
    StartInTurns(state, "runs", window, floor);
    SetFigure(state, "peak_MB", window.peakMb, floor.peakMb);
    bench::SetLimit(state, 150, "peak_MB");
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::RegisterBenchmark("BM_StartUp/offscreen", BM_StartUp)
        ->Iterations(kStartUps)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_PeakMemory", BM_PeakMemory)
        ->Iterations(3)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
