// The text image on the real window, from the click to the image painted: "Refresh Text Image"
// over texts of growing length (the time per character shows whether it stays linear), and
// "Paste Text" of the same texts and of one long line without a break. Each against its floor,
// timed in the same run: plain widgets, a click that puts the clipboard's text into a plain text
// box and draws the same glyphs at the same places in the same colours, made beforehand, into a
// cleared image of the same size. Every figure checks the window's image against those glyphs drawn
// again.
#include <benchmark/benchmark.h>

#include <QClipboard>
#include <QGuiApplication>
#include <string>

#include "bench_window.h"
#include "event_driving.h"
#include "figures.h"
#include "platform/colour_conversion.h"
#include "text_image_runs.h"
#include "window/appearance.h"

namespace {

enum TextKind { kWordsAndLines = 0, kOneLongLine = 1 };

// Words and line ends, cut to exactly `characters` characters, ending on a letter; or one line
// of letters with neither a space nor a break, which can only be wrapped inside its words.
std::string SampleText(std::size_t characters, TextKind kind) {
    static const char* const words[] = {"shade", "of", "colour", "blends", "from", "the",
                                        "start", "to", "end",    "hue",    "tint", "image"};
    std::string text;
    text.reserve(characters + 8);
    for (std::size_t w = 0; text.size() < characters; ++w) {
        text += words[w % std::size(words)];
        if (kind == kWordsAndLines) text += w % 9 == 8 ? "\r\n" : " ";
    }
    text.resize(characters);
    text.back() = 'x';
    return text;
}

int SizeItem(int points) {
    for (std::size_t i = 0; i < window::kHtmlSizes.size(); ++i)
        if (window::kHtmlSizes[i].points == points) return static_cast<int>(i);
    return 0;
}

// Red to blue, the size chosen, the text in the box and rendered once: the characters shaped.
void Prepare(window::hexcol_2& w, const std::string& text, int points) {
    w.Picture10.setBackColor(engine::ColourValue(0x0000FF));
    w.Picture11.setBackColor(engine::ColourValue(0xFF0000));
    w.Command15.press();
    w.Combo2.choose(SizeItem(points));
    w.Text1.setText(text);
    w.Command6.press();
    bench::Settle();
}

std::string PreparedText(const benchmark::State& state) {
    return SampleText(static_cast<std::size_t>(state.range(0)),
                      state.range(2) == kOneLongLine ? kOneLongLine : kWordsAndLines);
}

void Prepare(window::hexcol_2& w, const benchmark::State& state) {
    Prepare(w, PreparedText(state), static_cast<int>(state.range(1)));
}

// The window's image is what its text's glyphs, placed by the layout rule, give when drawn.
// Counts the characters drawn: past the picture's height limit a text's lines are left out.
bool ImageMatchesGlyphs(window::hexcol_2& w, benchmark::State& state) {
    const QImage rendered = w.Picture9.image().toQImage();
    QImage drawn = rendered;
    long long laidOut = 0;
    const bench::GlyphRuns runs = bench::TextImageGlyphRuns(w, &laidOut);
    bench::DrawGlyphRuns(drawn, platform::ToQRgb(w.Picture9.backColor()), runs);
    state.counters["drawn"] = static_cast<double>(laidOut);
    return drawn == rendered;
}

void Finish(benchmark::State& state, bool right) {
    if (!right) state.SkipWithError("wrong text image");
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void RenderClick(benchmark::State& state) {
    window::hexcol_2& w = bench::TheWindow();
    Prepare(w, state);
    bench::TimeClicks(state, w.Command6.widget(), {w.Picture9.clientWidget()});
    Finish(state, ImageMatchesGlyphs(w, state));
    state.counters["height"] = w.Picture9.height();
}

void PasteText(benchmark::State& state) {
    window::hexcol_2& w = bench::TheWindow();
    const std::string text = PreparedText(state);
    Prepare(w, "before", static_cast<int>(state.range(1)));
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
    bench::TimeClicks(state, w.Command11.widget(),
                      {w.Picture9.clientWidget(), w.Text1.plainTextEdit()->viewport()});
    Finish(state, w.Text1.text() == text && ImageMatchesGlyphs(w, state));
    state.counters["height"] = w.Picture9.height();
    w.Text1.setText("");
    w.Text1.plainTextEdit()->document()->clearUndoRedoStacks();
}

void RunFloor(benchmark::State& state, bool pastes) {
    window::hexcol_2& w = bench::TheWindow();
    const std::string text = PreparedText(state);
    Prepare(w, text, static_cast<int>(state.range(1)));
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
    bench::FloorWindow window;
    bench::TextImageFloor floor(window, w, pastes, state.range(2) == kOneLongLine);
    window.showAndSettle();
    bench::TimeClicks(state, floor.button(), floor.repainted(), true);
    Finish(state, floor.shows(text));
    w.Text1.setText("");
    w.Text1.plainTextEdit()->document()->clearUndoRedoStacks();
}

// The figure's caption in the table, and its place in the series of growing texts at 4 points,
// which the text of 100,000 characters is the reference of: growth from there to a million shows
// whether it stays linear. A render divides its time by the
// characters it drew: past the picture's height limit the rest of a text is not drawn.
void Describe(benchmark::State& state, const char* action, bool perCharacterDrawn) {
    const long long characters = state.range(0), points = state.range(1);
    const bool oneLine = state.range(2) == kOneLongLine;
    std::string label = std::string(action) + ", ";
    label += oneLine ? "one line of " + bench::Thousands(characters) + " characters without a break"
                     : bench::Thousands(characters) + " characters";
    if (points != 4) label += " at " + std::to_string(points) + " points";
    const auto drawn = state.counters.find("drawn");
    const double drawnCharacters =
        drawn == state.counters.end() ? static_cast<double>(characters) : drawn->second.value;
    if (drawnCharacters < static_cast<double>(characters))
        label += " (image full: " + bench::Thousands(static_cast<long long>(drawnCharacters)) +
                 " drawn)";
    state.SetLabel(label);
    if (points != 4 || oneLine) return;
    bench::SetSeries(state, perCharacterDrawn ? drawnCharacters : static_cast<double>(characters),
                     characters == 100000);
    if (characters == 1000000) bench::SetRatioTarget(state, 1.2, "per_char");
}

void BM_RenderClick(benchmark::State& state) {
    RenderClick(state);
    if (!state.error_occurred()) RunFloor(state, false);
    Describe(state, "\"Refresh Text Image\"", true);
}

void BM_PasteText(benchmark::State& state) {
    PasteText(state);
    if (!state.error_occurred()) RunFloor(state, true);
    Describe(state, "\"Paste Text\"", false);
}

// The scaling texts at the smallest size, one at the largest, and for "Paste Text" one long
// line without a break, kept short enough that the run stays bounded.
void RenderSizes(benchmark::internal::Benchmark* b) {
    for (long long characters : {1000, 10000, 100000, 1000000})
        b->Args({characters, 4, kWordsAndLines});
    b->Args({10000, 28, kWordsAndLines});
    b->ArgNames({"chars", "pt", "line"})->Unit(benchmark::kMillisecond)->UseRealTime();
}

void PasteSizes(benchmark::internal::Benchmark* b) {
    RenderSizes(b);
    b->Args({100000, 4, kOneLongLine});
}

BENCHMARK(BM_RenderClick)->Apply(RenderSizes);
BENCHMARK(BM_PasteText)->Apply(PasteSizes);

}  // namespace

int main(int argc, char** argv) { return bench::RunBenchmarks(argc, argv); }
