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
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "figures.h"

extern char** environ;

namespace {

constexpr int kReportTimeoutMs = 30000;
constexpr int kStartUps = 20;

// Where a program is started: the Qt platform and, for X11, the display.
struct Platform {
    std::string qpa;
    std::string display;
};

struct Report {
    double seconds = 0;
    long residentKb = 0;
    long peakKb = 0;
    std::string widgets;
    std::string error;
};

Report Failure(std::string error) {
    Report report;
    report.error = std::move(error);
    return report;
}

std::vector<std::string> Environment(const Platform& platform) {
    std::vector<std::string> entries;
    for (char** entry = environ; *entry; ++entry) {
        const std::string text = *entry;
        if (text.rfind("QT_QPA_PLATFORM=", 0) == 0 || text.rfind("DISPLAY=", 0) == 0) continue;
        entries.push_back(text);
    }
    entries.push_back("QT_QPA_PLATFORM=" + platform.qpa);
    if (!platform.display.empty()) entries.push_back("DISPLAY=" + platform.display);
    return entries;
}

std::vector<char*> Pointers(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

// Reads one line from `fd`, waiting at most the report timeout; empty when none came.
std::string ReadLine(int fd) {
    std::string line;
    char c = 0;
    while (line.empty() || line.back() != '\n') {
        pollfd ready{fd, POLLIN, 0};
        if (poll(&ready, 1, kReportTimeoutMs) <= 0) return {};
        if (read(fd, &c, 1) != 1) return {};
        line += c;
    }
    return line;
}

void Parse(const std::string& line, Report& report) {
    std::istringstream words(line);
    std::string word;
    words >> word;
    if (word != "ready") {
        report.error = "no report from the program";
        return;
    }
    while (words >> word) {
        const auto equals = word.find('=');
        const std::string name = word.substr(0, equals), value = word.substr(equals + 1);
        if (name == "rss_kb") report.residentKb = std::stol(value);
        if (name == "hwm_kb") report.peakKb = std::stol(value);
        if (name == "widgets") report.widgets = value;
    }
}

// Starts the program, times it until it reports, and waits for it to end.
Report Run(const char* program, const char* mode, const Platform& platform) {
    Report report;
    int out[2];
    if (pipe2(out, O_CLOEXEC) != 0) return Failure("no pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<std::string> arguments{program, mode};
    std::vector<std::string> environment = Environment(platform);
    std::vector<char*> argv = Pointers(arguments), envp = Pointers(environment);

    const auto start = std::chrono::steady_clock::now();
    pid_t pid = -1;
    const int spawned = posix_spawn(&pid, program, &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        return Failure(std::string("cannot start ") + program);
    }
    const std::string line = ReadLine(out[0]);
    report.seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    close(out[0]);
    Parse(line, report);
    if (line.empty()) kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    if (report.error.empty() && !(WIFEXITED(status) && WEXITSTATUS(status) == 0))
        report.error = std::string(program) + " failed";
    return report;
}

double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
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
void StartInTurns(benchmark::State& state, const char* mode, const Platform& platform,
                  Samples& window, Samples& floor) {
    for (const char* program : {HUEVANE_WINDOW_PROBE, HUEVANE_BARE_WINDOW})
        Run(program, mode, platform);  // once untimed: the files they load are then cached
    for (auto _ : state) {
        const Report real = Run(HUEVANE_WINDOW_PROBE, mode, platform);
        const Report bare = Run(HUEVANE_BARE_WINDOW, mode, platform);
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
    state.counters[name] = Median(window);
    bench::SetFloor(state, Median(floor), name);
}

void BM_StartUp(benchmark::State& state, const Platform& platform, const char* name) {
    state.SetLabel(std::string("start-up to the window shown and idle, ") + name);
    Samples window, floor;
    StartInTurns(state, "start", platform, window, floor);
    SetFigure(state, "median_ms", window.milliseconds, floor.milliseconds);
    SetFigure(state, "resident_MB", window.residentMb, floor.residentMb);
    bench::SetRatioTarget(state, 1.15, "median_ms");
    bench::SetRatioTarget(state, 1.06, "resident_MB");
}

// The bare window has nothing to run: its peak is that of its start-up.
void BM_PeakMemory(benchmark::State& state) {
    state.SetLabel("start-up, then shaded image, render and HTML");
    Samples window, floor;
    StartInTurns(state, "runs", {"offscreen", ""}, window, floor);
    SetFigure(state, "peak_MB", window.peakMb, floor.peakMb);
    bench::SetLimit(state, 150, "peak_MB");
}

void Register(const char* platformName, const Platform& platform) {
    benchmark::RegisterBenchmark((std::string("BM_StartUp/") + platformName).c_str(), BM_StartUp,
                                 platform, platformName)
        ->Iterations(kStartUps)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
}

}  // namespace

int main(int argc, char** argv) {
    Register("offscreen", {"offscreen", ""});
    benchmark::RegisterBenchmark("BM_PeakMemory", BM_PeakMemory)
        ->Iterations(3)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
