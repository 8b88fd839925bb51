// The two generators from the click to the clipboard, on the real window: the HTML run over
// texts of growing length (the time per character shows whether it stays linear) and the
// largest shaded image, plain and mirrored. Each checks what it placed on the clipboard against
// the engine's own rules, outside the timing.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <string>

#include "bench_window.h"
#include "engine/blend.h"
#include "engine/shaded_html.h"
#include "engine/shaded_image.h"
#include "window/layout.h"

namespace {

using engine::ColourValue;
using engine::MakeColour;

// Words and line ends: every rule of the builder is met along the way.
std::string SampleText(std::size_t characters) {
    static const std::string kWords = "Shaded <text> & \"words\"\tend.\r\n  ";
    std::string text;
    text.reserve(characters);
    while (text.size() < characters) text += kWords;
    text.resize(characters);
    if (text.back() == '\r') text.back() = '.';  // no pair cut in two
    return text;
}

// The HTML the run must give for a text over a bar whose column x reads (x, 255 - x, 0).
std::string ExpectedHtml(const std::string& text) {
    engine::ShadedHtmlBuilder builder;
    builder.Begin("Liberation Sans", 3);
    const long long n = static_cast<long long>(text.size());  // ASCII: one byte a character
    for (long long i = 1; i <= n; ++i) {
        const int column = engine::TextSampleColumn(n, i);
        builder.AddCharacter(std::string_view(text).substr(static_cast<std::size_t>(i - 1), 1),
                             engine::ToHexText(MakeColour(column, 255 - column, 0)), false, false);
    }
    return builder.Finish();
}

void PrepareBar(window::hexcol_2& w) {
    w.Picture10.setBackColor(MakeColour(0, 255, 0));
    w.Picture11.setBackColor(MakeColour(255, 0, 0));
    w.Command15.press();
    w.Combo1.setText("Liberation Sans");
    w.Combo2.setText("3. Small");
}

void BM_HtmlRun(benchmark::State& state) {
    window::hexcol_2& w = bench::TheWindow();
    PrepareBar(w);
    const std::string text = SampleText(static_cast<std::size_t>(state.range(0)));
    w.Text1.setText(text);
    QApplication::processEvents();
    platform::QtServices services;
    for (auto _ : state) {
        w.Command13.press();
    }
    if (services.clipboard.text() != ExpectedHtml(text)) state.SkipWithError("wrong HTML");
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_HtmlRun)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Every line of the plan must show its bar column across the whole image.
bool MatchesPlan(const platform::Bitmap& image, bool mirrored) {
    if (image.width() != 1530 || image.height() != 1530) return false;
    for (const engine::ShadedLine& line : engine::ShadedLinePlan(1530, mirrored)) {
        const ColourValue expected = MakeColour(line.column, 255 - line.column, 0);
        for (int y = 0; y < 1530; y += 17)
            if (image.pixel(line.position, y) != expected) return false;
    }
    return true;
}

void BM_ShadedImage1530(benchmark::State& state) {
    window::hexcol_2& w = bench::TheWindow();
    PrepareBar(w);
    const bool mirrored = state.range(0) != 0;
    w.Command16.press();
    w.Text3.setText("1530");
    w.Text2.setText("1530");
    w.Option1.setSelected(true);
    w.Check1.setChecked(mirrored);
    platform::QtServices services;
    for (auto _ : state) {
        w.Command21.press();
    }
    if (!MatchesPlan(services.clipboard.bitmap(), mirrored)) state.SkipWithError("wrong image");
    w.Command22.press();
}
BENCHMARK(BM_ShadedImage1530)->ArgName("mirrored")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return bench::RunBenchmarks(argc, argv); }
