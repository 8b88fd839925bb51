// What a user waits for on a real X server: the shipped program started on a private Xvfb and
// driven from this process through XTest, each figure from the event sent to what another
// process sees: the damage painted (pastes), the clipboard's content received whole by this
// process as a pasting client (exports, the PNG encoded on request included), the window mapped
// (start-up), and the resident memory the kernel counts. Paste Text and Paste Image take their
// data from this process's clipboard. Each figure runs in rounds, taking turns with its floor
// (bench/display_floor.cpp, or bench/bare_window.cpp for start-up and memory) started and
// driven the same way, and its ratio is the median of the rounds' own ratios.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/colour.h"
#include "engine/palette.h"
#include "figures.h"
#include "platform/png_encoding.h"
#include "support/x_desktop.h"
#include "support/x_server.h"

namespace {

using bench::Median;
using support::Milliseconds;
using support::Program;
using support::Rect;
using support::Time;

// Where the window's controls are, in its client coordinates; the floors put theirs there too.
struct Point {
    int x, y;
};
constexpr Point kPasteImage{64, 162};
constexpr Point kMakeStart{60, 266};  // "<<"
constexpr Point kMakeEnd{180, 266};   // ">>"
constexpr Point kHtmlButton{120, 346};
constexpr Point kOpenPanel{120, 370};
constexpr Point kWidthBox{44, 297};
constexpr Point kHeightBox{44, 321};
constexpr Point kPanelButton{120, 346};  // over the HTML button
constexpr Point kTextBox{360, 280};
constexpr Point kPasteText{296, 346};
constexpr Point kClearText{408, 346};
// The palette pixels that the blend runs between: pure green and a red.
constexpr Point kStartPixel{104, 40};
constexpr Point kEndPixel{20, 40};
constexpr Point kPaletteOrigin{17, 17};

// The text image's frame with its scroll bar, and the text box below it.
constexpr Rect kTextArea{248, 16, 226, 314};
constexpr Rect kTextFrame{249, 17, 207, 183};  // inside the border
constexpr Rect kTextBoxArea{248, 232, 225, 97};
constexpr Rect kViewport{16, 16, 212, 82};

constexpr double kQuietMs = 300;     // no painting this long: the action has ended
constexpr double kKeyQuietMs = 150;  // shorter than the caret's blink
constexpr int kRounds = 5;
constexpr int kStartUps = 15;

std::unique_ptr<support::XDesktop> session;

// Words, the characters the HTML writes as entities, tabs and LF line ends.
std::string MixedText(std::size_t characters) {
    static const std::string kWords =
        "Shaded <text> & \"words\"\tend.\n  shade of colour blends from the start to the end\n";
    std::string text;
    text.reserve(characters);
    while (text.size() < characters) text += kWords;
    text.resize(characters);
    text.back() = 'x';
    return text;
}

// Accented letters, CJK and words: characters of two and three bytes, one of them an accent
// that combines with its letter, among the characters the HTML writes as entities.
std::string AccentedText(std::size_t characters) {
    static const std::vector<std::string> kCharacters = [] {
        std::vector<std::string> split;
        const std::string words =
            "Fa\u00E7ade d\u00E9j\u00E0 vu: \u6F22\u5B57\u306E\u8272 & <\u00FC>\t\"\u00F1\"\n"
            "  \u8272\u5F69 na\u00EFve caf\u00E9 \u2014 gr\u00FC\u00DFe\n";
        for (std::size_t i = 0; i < words.size();) {
            std::size_t length = 1;
            while (i + length < words.size() && (words[i + length] & 0xC0) == 0x80) ++length;
            split.push_back(words.substr(i, length));
            i += length;
        }
        split.push_back("e\u0301");  // e and a combining acute: one character
        return split;
    }();
    std::string text;
    for (std::size_t i = 0; i + 1 < characters; ++i) text += kCharacters[i % kCharacters.size()];
    return text + "x";
}

std::string Lines(std::size_t lines) {
    std::string text;
    text.reserve(lines * 3);
    for (std::size_t i = 0; i < lines; ++i) text += "ab\n";
    return text;
}

// The rounds of a figure and its floor, each a time or a size, and their ratio round by round.
struct Rounds {
    std::vector<double> figure, floor;
    void add(double f, double g) {
        figure.push_back(f);
        floor.push_back(g);
    }
    double ratio() const {
        std::vector<double> ratios;
        for (std::size_t i = 0; i < figure.size(); ++i)
            if (floor[i] > 0) ratios.push_back(figure[i] / floor[i]);
        return Median(ratios);
    }
};

// The figure's time as the benchmark's, its floor and ratio beside it.
void ReportTime(benchmark::State& state, const Rounds& rounds) {
    state.SetIterationTime(Median(rounds.figure) / 1000);
    bench::SetFloor(state, Median(rounds.floor));
    state.counters["ratio:time"] = rounds.ratio();
}

void ReportCounter(benchmark::State& state, const std::string& name, const Rounds& rounds) {
    state.counters[name] = Median(rounds.figure);
    bench::SetFloor(state, Median(rounds.floor), name);
    state.counters["ratio:" + name] = rounds.ratio();
}

// The program and its floor, started for one figure and stopped after it.
class Pair {
public:
    Pair(benchmark::State& state, std::vector<std::string> floorArguments) : state_(state) {
        if (auto started = session->start({HUEVANE_PROGRAM})) program = *started;
        if (!floorArguments.empty()) {
            floorArguments.insert(floorArguments.begin(), HUEVANE_DISPLAY_FLOOR);
            if (auto started = session->start(floorArguments)) floor = *started;
        }
        if (program.pid < 0 || (!floorArguments.empty() && floor.pid < 0))
            state.SkipWithError("a program did not map its window");
        for (Program* p : {&program, &floor})
            if (p->pid > 0) session->settle(*p, kQuietMs);
    }
    ~Pair() {
        session->stop(program);
        session->stop(floor);
    }
    Pair(const Pair&) = delete;
    Pair& operator=(const Pair&) = delete;
    bool ok() const { return !state_.error_occurred(); }

    Program program, floor;

private:
    benchmark::State& state_;
};

// A click and the last painting in `area` after it, in milliseconds; negative when none came.
double ClickToPainted(const Program& p, Point at, Rect area, double quietMs = kQuietMs) {
    const Time sent = session->click(p, at.x, at.y);
    const auto painted = session->lastPainted(p, area, quietMs);
    return painted ? Milliseconds(sent, *painted) : -1;
}

// A click and the clipboard's new content received whole, in milliseconds.
double ClickToPasted(const Program& p, Point at, const std::string& target, std::string* got,
                     const std::string& held = {}) {
    const Time sent = session->click(p, at.x, at.y, held);
    if (!session->waitOwnerChange()) return -1;
    const auto received = session->paste(target);
    const double ms = Milliseconds(sent, support::Now());
    if (!received) return -1;
    if (got) *got = *received;
    return ms;
}

bool AllMeasured(benchmark::State& state, const Rounds& rounds) {
    for (const std::vector<double>* side : {&rounds.figure, &rounds.floor})
        for (double value : *side)
            if (value < 0) {
                state.SkipWithError("an action showed no result");
                return false;
            }
    return true;
}

// ---- Start-up and memory

void BM_StartUp(benchmark::State& state) {
    state.SetLabel("start-up, huevane to window mapped (floor: bare window)");
    // Resident memory once the window has painted and gone quiet.
    Rounds mapped, resident;
    for (auto _ : state) {
        for (int round = 0; round < kStartUps && !state.error_occurred(); ++round) {
            auto real = session->start({HUEVANE_PROGRAM});
            if (real) session->settle(*real, kQuietMs);
            const double realMb = real ? support::ResidentMb(real->pid) : 0;
            auto bare = session->start({HUEVANE_BARE_WINDOW, "stay"});
            if (bare) session->settle(*bare, kQuietMs);
            const double bareMb = bare ? support::ResidentMb(bare->pid) : 0;
            if (real && bare) {
                mapped.add(Milliseconds(real->started, real->mapped),
                           Milliseconds(bare->started, bare->mapped));
                resident.add(realMb, bareMb);
            } else {
                state.SkipWithError("a program did not map its window");
            }
            if (real) session->stop(*real);
            if (bare) session->stop(*bare);
        }
    }
    if (state.error_occurred()) return;
    ReportTime(state, mapped);
    bench::SetRatioTarget(state, 1.10);
    ReportCounter(state, "resident_MB", resident);
    bench::SetRatioTarget(state, 1.06, "resident_MB");
}

// Three rounds of a memory figure, each with the program (and its floor) started afresh; false
// when an action showed no result.
bool MemoryRounds(benchmark::State& state, const std::vector<std::string>& floor,
                  const std::function<bool(Pair&)>& round) {
    for (auto _ : state) {
        for (int turn = 0; turn < 3 && !state.error_occurred(); ++turn) {
            Pair pair(state, floor);
            if (pair.ok() && !round(pair)) state.SkipWithError("an action showed no result");
        }
        state.SetIterationTime(0.001);
    }
    return !state.error_occurred();
}

// Clear Text keeps the text's undo copy, as UTF-16, and nothing more than 10 MB besides: for
// mixed text and for short lines, whose paragraphs Qt's record of the document would keep.
void MemoryAfterClearText(benchmark::State& state, const std::string& text) {
    Rounds resident;
    if (!MemoryRounds(state, {}, [&](Pair& pair) {
            const double start = support::ResidentMb(pair.program.pid);
            session->own({{"UTF8_STRING", text}});
            const bool shown = ClickToPainted(pair.program, kPasteText, kTextArea) >= 0 &&
                               ClickToPainted(pair.program, kClearText, kTextArea) >= 0;
            resident.add(support::ResidentMb(pair.program.pid), start);
            return shown;
        }))
        return;
    ReportCounter(state, "resident_MB", resident);
    const double utf16Mb = 2.0 * static_cast<double>(text.size()) / (1024 * 1024);
    bench::SetLimit(state, Median(resident.floor) + 2 * utf16Mb + 10, "resident_MB");
}

void BM_MemoryAfterClearText(benchmark::State& state) {
    state.SetLabel("memory after Clear Text of 1 MB (floor: at start-up)");
    MemoryAfterClearText(state, MixedText(1000000));
}

void BM_MemoryAfterClearingShortLines(benchmark::State& state) {
    state.SetLabel("memory after Clear Text of 1 MB of 2-letter lines (floor: at start-up)");
    MemoryAfterClearText(state, Lines(1000000 / 3));
}

// Rounds of Paste Text and Clear Text of 10 MB: the undo history is bounded, so the program
// holds no more after the last round than after the second.
void BM_MemoryOverPasteAndClearRounds(benchmark::State& state) {
    constexpr int kPasteAndClearRounds = 6;
    state.SetLabel("memory after 6 rounds of Paste Text and Clear Text of 10 MB (floor: after 2)");
    const std::string text = MixedText(10000000);
    Rounds resident;
    for (auto _ : state) {
        Pair pair(state, {});
        session->own({{"UTF8_STRING", text}});
        double afterSecond = 0;
        for (int round = 1; round <= kPasteAndClearRounds && pair.ok(); ++round) {
            if (ClickToPainted(pair.program, kPasteText, kTextArea) < 0 ||
                ClickToPainted(pair.program, kClearText, kTextArea) < 0)
                state.SkipWithError("an action showed no result");
            if (round == 2) afterSecond = support::ResidentMb(pair.program.pid);
        }
        if (pair.ok()) resident.add(support::ResidentMb(pair.program.pid), afterSecond);
        state.SetIterationTime(0.001);
    }
    if (state.error_occurred()) return;
    ReportCounter(state, "resident_MB", resident);
    // The kernel's count moves by a few pages from one moment to the next.
    bench::SetLimit(state, Median(resident.floor) + 2, "resident_MB");
}

void BM_PeakWithLineEnds(benchmark::State& state) {
    state.SetLabel("peak memory, 1 MB of LF pasted (floor: QPlainTextEdit)");
    Rounds peak;
    if (!MemoryRounds(state, {"paste-lines"}, [&](Pair& pair) {
            session->own({{"UTF8_STRING", std::string(1000000, '\n')}});
            const bool shown = ClickToPainted(pair.program, kPasteText, kTextArea) >= 0 &&
                               ClickToPainted(pair.floor, kPasteText, kTextArea) >= 0;
            peak.add(support::PeakResidentMb(pair.program.pid),
                     support::PeakResidentMb(pair.floor.pid));
            return shown;
        }))
        return;
    ReportCounter(state, "peak_MB", peak);
    bench::SetLimit(state, 1.2 * Median(peak.floor) + 10, "peak_MB");
}

// ---- Paste Text and typing

void PasteText(benchmark::State& state, const std::string& text) {
    Rounds rounds;
    for (auto _ : state) {
        session->own({{"UTF8_STRING", text}});  // before the floor starts: it reads it then
        Pair pair(state, {"paste-text"});
        for (int round = 0; round < 3 && pair.ok(); ++round)
            rounds.add(ClickToPainted(pair.program, kPasteText, kTextArea),
                       ClickToPainted(pair.floor, kPasteText, kTextArea));
        // The floor stands for the same result: the text image it shows is the program's.
        if (pair.ok() &&
            session->pixels(pair.program, kTextFrame) != session->pixels(pair.floor, kTextFrame))
            state.SkipWithError("the floor drew another text image");
    }
    if (!AllMeasured(state, rounds)) return;
    ReportTime(state, rounds);
    bench::SetRatioTarget(state, 1.3);
}

void BM_PasteMixedText(benchmark::State& state) {
    state.SetLabel("Paste Text, 1 MB mixed text, LF line ends, click to painted");
    PasteText(state, MixedText(1000000));
}

void BM_PasteLineEnds(benchmark::State& state) {
    state.SetLabel("Paste Text, 1 MB of LF line ends, click to painted");
    PasteText(state, std::string(1000000, '\n'));
}

// The text pasted, the caret put at its end, then keystrokes, each to its repaint.
void BM_Keystroke(benchmark::State& state) {
    state.SetLabel("one keystroke after 500,000 LF-ended lines, key to painted");
    Rounds rounds;
    for (auto _ : state) {
        session->own({{"UTF8_STRING", Lines(500000)}});
        Pair pair(state, {"paste-text"});
        for (Program* p : {&pair.program, &pair.floor}) {
            if (!pair.ok()) break;
            ClickToPainted(*p, kPasteText, kTextArea);
            ClickToPainted(*p, kTextBox, kTextBoxArea, kKeyQuietMs);
            session->key("End", true);
            session->lastPainted(*p, kTextBoxArea, kQuietMs);
        }
        const auto typed = [](const Program& p) {
            session->pointAt(p, kTextBox.x, kTextBox.y);
            const Time sent = session->key("x");
            const auto painted = session->lastPainted(p, kTextBoxArea, kKeyQuietMs);
            return painted ? Milliseconds(sent, *painted) : -1;
        };
        for (int round = 0; round < kRounds && pair.ok(); ++round)
            rounds.add(typed(pair.program), typed(pair.floor));
    }
    if (!AllMeasured(state, rounds)) return;
    ReportTime(state, rounds);
    bench::SetLimit(state, 30);
}

// ---- HTML run

engine::ColourValue PaletteColour(Point pixel) { return engine::PalettePixel(pixel.x, pixel.y); }

std::string Hex(engine::ColourValue colour) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%06X", static_cast<unsigned>(colour.value()));
    return text;
}

// Start and end colours picked from the palette, as a user blends them.
void Blend(const Program& p) {
    for (const auto& [pixel, button] :
         {std::pair{kStartPixel, kMakeStart}, {kEndPixel, kMakeEnd}}) {
        session->click(p, kPaletteOrigin.x + pixel.x, kPaletteOrigin.y + pixel.y);
        session->settle(p, kQuietMs);
        session->click(p, button.x, button.y);
        session->settle(p, kQuietMs);
    }
}

// The face and size of the program's HTML, as its lists show them: from `<font face="F"
// size=S>`, or from the web form's `<span style="font-size:S;font-family:F">`.
bool FaceAndSize(const std::string& html, bool web, std::string& face, std::string& size) {
    const std::string open = web ? "<span style=\"font-size:" : "<font face=\"";
    const std::string between = web ? ";font-family:" : "\" size=";
    const std::string close = web ? "\">" : ">";
    if (html.rfind(open, 0) != 0) return false;
    const auto middle = html.find(between, open.size());
    const auto end = html.find(close, middle);
    if (middle == std::string::npos || end == std::string::npos) return false;
    const std::string first = html.substr(open.size(), middle - open.size());
    const std::string second = html.substr(middle + between.size(), end - middle - between.size());
    face = web ? second : first;
    size = web ? first : second;
    return true;
}

// An HTML run of state.range(0) characters: ASCII words when range(1) is 0, accented and CJK
// text when it is 1; the font form with a plain click, the web form with Shift when range(2)
// is 1.
void BM_HtmlRun(benchmark::State& state) {
    const auto characters = static_cast<std::size_t>(state.range(0));
    const bool accented = state.range(1) == 1, web = state.range(2) == 1;
    const std::string held = web ? "Shift_L" : "";
    state.SetLabel("HTML run, " + bench::Thousands(static_cast<long long>(characters)) +
                   (accented ? " accented and CJK" : "") + " characters, " +
                   (web ? "Shift+click" : "click") + " to text received");
    const std::string text = accented ? AccentedText(characters) : MixedText(characters);
    const auto clickToPasted = [&](const Program& p, std::string* got) {
        return ClickToPasted(p, kHtmlButton, "UTF8_STRING", got, held);
    };
    Rounds rounds;
    std::string first, fromFloor;
    for (auto _ : state) {
        Pair pair(state, {});
        if (!pair.ok()) break;
        Blend(pair.program);
        session->own({{"UTF8_STRING", text}});
        ClickToPainted(pair.program, kPasteText, kTextArea);
        std::string face, size;
        if (clickToPasted(pair.program, &first) < 0 || !FaceAndSize(first, web, face, size)) {
            state.SkipWithError("no HTML from the program");
            break;
        }
        // The floor takes the text from the clipboard as it starts.
        session->own({{"UTF8_STRING", text}});
        std::vector<std::string> arguments = {
            HUEVANE_DISPLAY_FLOOR,        "html", face, size, Hex(PaletteColour(kStartPixel)),
            Hex(PaletteColour(kEndPixel))};
        if (web) arguments.push_back("web");
        auto floor = session->start(arguments);
        if (!floor) {
            state.SkipWithError("the floor did not map its window");
            break;
        }
        session->settle(*floor, kQuietMs);
        std::string html;
        for (int round = 0; round < kRounds; ++round)
            rounds.add(clickToPasted(pair.program, &html), clickToPasted(*floor, &fromFloor));
        session->stop(*floor);
        if (html != first || html != fromFloor) state.SkipWithError("the floor wrote other HTML");
    }
    if (!AllMeasured(state, rounds)) return;
    ReportTime(state, rounds);
    bench::SetRatioTarget(state, 1.3);
    if (accented || web) return;
    bench::SetSeries(state, static_cast<double>(characters), characters == 100000);
    if (characters == 1000000) bench::SetRatioTarget(state, 1.2, "per_char");
}

// ---- Shaded image

// The width and height a PNG's header gives.
bool PngOfSide(const std::string& png, int side) {
    if (png.size() < 24 || png.compare(1, 3, "PNG") != 0) return false;
    const auto number = [&](std::size_t at) {
        return (static_cast<unsigned char>(png[at]) << 24) |
               (static_cast<unsigned char>(png[at + 1]) << 16) |
               (static_cast<unsigned char>(png[at + 2]) << 8) |
               static_cast<unsigned char>(png[at + 3]);
    };
    return number(16) == side && number(20) == side;
}

// Each program presses the button when the other one's image is on the clipboard or, `again`,
// twice in a row, the second press timed: its own image is then on the clipboard.
void ShadedImageRounds(benchmark::State& state, bool again) {
    state.SetLabel("shaded image 1530 x 1530" + std::string(again ? " again" : "") +
                   ", click to PNG received (zlib " + std::to_string(platform::kPngZlibLevel) +
                   ", rows up)");
    Rounds rounds;
    std::string png, floorPng;
    for (auto _ : state) {
        Pair pair(state, {"shaded", Hex(PaletteColour(kStartPixel)), Hex(PaletteColour(kEndPixel)),
                          std::to_string(platform::kPngZlibLevel)});
        if (!pair.ok()) break;
        Blend(pair.program);
        session->click(pair.program, kOpenPanel.x, kOpenPanel.y);
        session->settle(pair.program, kQuietMs);
        for (const Point box : {kWidthBox, kHeightBox}) {
            session->click(pair.program, box.x, box.y);
            session->type("1530");
        }
        session->settle(pair.program, kQuietMs);
        for (int round = 0; round < kRounds; ++round) {
            if (again) ClickToPasted(pair.program, kPanelButton, "image/png", &png);
            const double figure = ClickToPasted(pair.program, kPanelButton, "image/png", &png);
            if (again) ClickToPasted(pair.floor, kPanelButton, "image/png", &floorPng);
            rounds.add(figure, ClickToPasted(pair.floor, kPanelButton, "image/png", &floorPng));
        }
        if (!PngOfSide(png, 1530) || !PngOfSide(floorPng, 1530))
            state.SkipWithError("no 1530 x 1530 PNG");
    }
    if (!AllMeasured(state, rounds)) return;
    ReportTime(state, rounds);
    state.counters["png_KB"] = static_cast<double>(png.size()) / 1024;
    state.counters["floor_png_KB"] = static_cast<double>(floorPng.size()) / 1024;
    bench::SetRatioTarget(state, 1.2);
}

void BM_ShadedImage(benchmark::State& state) { ShadedImageRounds(state, false); }
void BM_ShadedImageAgain(benchmark::State& state) { ShadedImageRounds(state, true); }

// ---- Drag over the palette

constexpr Rect kPicked{17, 105, 208, 46};  // the strip, the swatch and the hex text
constexpr Rect kSwatch{17, 129, 95, 18};
constexpr int kDragMoves = 300;
constexpr double kMoveQuietMs = 5;

// Points of the palette at which every move, the one back to the first included, picks another
// colour than the move before.
std::vector<Point> DragPath() {
    const auto colour = [](Point p) { return engine::PalettePixel(p.x, p.y).value(); };
    std::vector<Point> path;
    for (int k = 0; path.size() < 64; ++k) {
        const Point p{(k * 37) % engine::kPaletteWidth, (k * 23) % engine::kPaletteHeight};
        if (path.empty() || colour(p) != colour(path.back())) path.push_back(p);
    }
    while (colour(path.back()) == colour(path.front())) path.pop_back();
    return path;
}

// The processor time that a move of a drag round the path costs the program, all its threads,
// each move sent once the last one has been painted; negative when one was not.
double CpuPerMove(const Program& p, const std::vector<Point>& path) {
    const auto to = [&](int k) {
        const Point at = path[static_cast<std::size_t>(k) % path.size()];
        return Point{kPaletteOrigin.x + at.x, kPaletteOrigin.y + at.y};
    };
    session->pointAt(p, to(0).x, to(0).y);
    session->press(true);
    session->settle(p, kQuietMs);
    const double before = support::CpuMilliseconds(p.pid);
    bool painted = true;
    for (int k = 1; k <= kDragMoves && painted; ++k) {
        session->moveTo(p, to(k).x, to(k).y);
        painted = session->lastPainted(p, kPicked, kMoveQuietMs, 5000).has_value();
    }
    const double used = support::CpuMilliseconds(p.pid) - before;
    session->press(false);
    session->settle(p, kQuietMs);
    return painted ? used / kDragMoves : -1;
}

void BM_DragMove(benchmark::State& state) {
    state.SetLabel("drag move over the palette: CPU per motion event (floor: plain Qt)");
    const std::vector<Point> path = DragPath();
    Rounds rounds;
    for (auto _ : state) {
        Pair pair(state, {"drag"});
        // More rounds than the others: a few hundred microseconds a move vary with the load.
        for (int round = 0; round < 2 * kRounds - 1 && pair.ok(); ++round)
            rounds.add(CpuPerMove(pair.program, path), CpuPerMove(pair.floor, path));
        // Both picked the same colour at the drag's end.
        if (pair.ok() &&
            session->pixels(pair.program, kSwatch) != session->pixels(pair.floor, kSwatch))
            state.SkipWithError("the floor picked another colour");
        state.SetIterationTime(0.001);
    }
    if (!AllMeasured(state, rounds)) return;
    ReportCounter(state, "cpu_ms_per_move", rounds);
    bench::SetRatioTarget(state, 1.05, "cpu_ms_per_move");
}

// ---- Paste Image

// A 4000 x 4000 PNG, as another program offers it: smooth colours, every pixel its own; with
// grain, as in a photo, whose PNG is many megabytes (within one X request, about 16 MB).
std::string LargePng(bool grain = false) {
    constexpr int kSide = 4000;
    const std::string path = "/tmp/huevane-display-bench-" + std::to_string(getpid()) + ".ppm";
    {
        std::ofstream ppm(path, std::ios::binary);
        ppm << "P6\n" << kSide << " " << kSide << "\n255\n";
        std::string row(static_cast<std::size_t>(kSide) * 3, '\0');
        std::uint32_t noise = 2463534242u;  // xorshift32
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) {
                noise ^= noise << 13, noise ^= noise >> 17, noise ^= noise << 5;
                const int g = grain ? static_cast<int>(noise & 7) : 0;
                row[static_cast<std::size_t>(x) * 3] = static_cast<char>((x + g) % 256);
                row[static_cast<std::size_t>(x) * 3 + 1] = static_cast<char>((y + (g >> 1)) % 256);
                row[static_cast<std::size_t>(x) * 3 + 2] =
                    static_cast<char>((x / 256) * 16 + y / 256);
            }
            ppm << row;
        }
    }
    const std::string png = path + ".png";
    const std::string command = "convert " + path + " " + png + " 2>/dev/null";
    std::string bytes;
    if (std::system(command.c_str()) == 0) {
        std::ifstream in(png, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    std::remove(path.c_str());
    std::remove(png.c_str());
    return bytes;
}

void BM_PasteImage(benchmark::State& state) {
    state.SetLabel("Paste Image, 4000 x 4000 PNG of another program, click to painted");
    const std::string png = LargePng();
    if (png.empty()) {
        state.SkipWithError("no PNG made (ImageMagick's convert)");
        return;
    }
    Rounds rounds;
    for (auto _ : state) {
        Pair pair(state, {"paste-image"});
        session->own({{"image/png", png}});
        for (int round = 0; round < kRounds && pair.ok(); ++round)
            rounds.add(ClickToPainted(pair.program, kPasteImage, kViewport),
                       ClickToPainted(pair.floor, kPasteImage, kViewport));
    }
    if (!AllMeasured(state, rounds)) return;
    ReportTime(state, rounds);
    state.counters["png_MB"] = static_cast<double>(png.size()) / (1024 * 1024);
    bench::SetRatioTarget(state, 1.1);
}

// Paste Image of a photo: the program holds the picture it shows, once, as the floor does.
void BM_MemoryAfterPasteImage(benchmark::State& state) {
    state.SetLabel("memory after Paste Image of a 4000 x 4000 photo-like PNG (floor: its paste)");
    const std::string png = LargePng(true);
    if (png.empty()) {
        state.SkipWithError("no PNG made (ImageMagick's convert)");
        return;
    }
    Rounds resident;
    if (!MemoryRounds(state, {"paste-image"}, [&](Pair& pair) {
            session->own({{"image/png", png}});
            const bool shown = ClickToPainted(pair.program, kPasteImage, kViewport) >= 0 &&
                               ClickToPainted(pair.floor, kPasteImage, kViewport) >= 0;
            resident.add(support::ResidentMb(pair.program.pid),
                         support::ResidentMb(pair.floor.pid));
            return shown;
        }))
        return;
    ReportCounter(state, "resident_MB", resident);
    state.counters["png_MB"] = static_cast<double>(png.size()) / (1024 * 1024);
    bench::SetRatioTarget(state, 1.1, "resident_MB");
}

void Register(const char* name, void (*function)(benchmark::State&)) {
    benchmark::RegisterBenchmark(name, function)
        ->Iterations(1)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
}

}  // namespace

int main(int argc, char** argv) {
    support::XServer server;
    std::string error;
    if (server.start({"-screen", "0", "1920x1200x24"}, "/dev/null", &error))
        session = std::make_unique<support::XDesktop>(server.display());
    if (!session || !session->ok()) {
        std::fprintf(stderr, "no private X server (Xvfb with XTest and DAMAGE): nothing timed\n");
        return 0;
    }
    Register("Display/StartUp", BM_StartUp);
    Register("Display/PasteMixedText", BM_PasteMixedText);
    Register("Display/PasteLineEnds", BM_PasteLineEnds);
    Register("Display/Keystroke", BM_Keystroke);
    benchmark::RegisterBenchmark("Display/HtmlRun", BM_HtmlRun)
        ->ArgsProduct({{100000, 1000000}, {0, 1}, {0, 1}})
        ->ArgNames({"chars", "accented", "shift"})
        ->Iterations(1)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    Register("Display/ShadedImage", BM_ShadedImage);
    Register("Display/ShadedImageAgain", BM_ShadedImageAgain);
    Register("Display/DragMove", BM_DragMove);
    Register("Display/PasteImage", BM_PasteImage);
    Register("Display/MemoryAfterPasteImage", BM_MemoryAfterPasteImage);
    Register("Display/MemoryAfterClearText", BM_MemoryAfterClearText);
    Register("Display/MemoryAfterClearingShortLines", BM_MemoryAfterClearingShortLines);
    Register("Display/MemoryOverPasteAndClearRounds", BM_MemoryOverPasteAndClearRounds);
    Register("Display/PeakWithLineEnds", BM_PeakWithLineEnds);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    session.reset();
    return 0;
}
