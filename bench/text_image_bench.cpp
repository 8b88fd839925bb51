// Rendering the text image (Refresh Text Image on the real window), against its floor: the same
// glyphs drawn once at the same places, in the same colours, from a batch of glyph runs made
// beforehand, into a cleared image of the same size. Texts of 1,000, 10,000 and 100,000 characters
// at the smallest and the largest size, 4 and 28 points. At 28 points a long text reaches the
// height limit of the picture, so only the lines that fit are drawn, by both.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <string>
#include <string_view>

#include "bench_window.h"
#include "engine/blend.h"
#include "platform/characters.h"
#include "platform/colour_conversion.h"
#include "window/layout.h"
#include "window/text_image_layout.h"

namespace {

// Red to blue.
void BlendRedToBlue(window::hexcol_2& form) {
    form.Picture10.setBackColor(engine::ColourValue(0x0000FF));
    form.Picture11.setBackColor(engine::ColourValue(0xFF0000));
    form.Command15.press();
}

// Words and line ends, cut to exactly `characters` characters, ending on a letter.
std::string SampleText(std::size_t characters) {
    static const char* const words[] = {"shade", "of", "colour", "blends", "from", "the",
                                        "start", "to", "end",    "hue",    "tint", "image"};
    std::string text;
    for (std::size_t w = 0; text.size() < characters; ++w) {
        text += words[w % std::size(words)];
        text += w % 9 == 8 ? "\r\n" : " ";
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

void Prepare(window::hexcol_2& w, benchmark::State& state) {
    w.Combo2.choose(SizeItem(static_cast<int>(state.range(1))));
    w.Text1.setText(SampleText(static_cast<std::size_t>(state.range(0))));
    w.Command6.press();  // the picture takes its height, the characters get shaped
}

void BM_Render(benchmark::State& state) {
    window::hexcol_2& w = bench::TheWindow();
    Prepare(w, state);
    for (auto _ : state) w.Command6.press();
    state.counters["height"] = w.Picture9.height();
}

// Every render in a font just chosen: Bold switches over before each one, and presses the render.
void BM_RenderInANewFont(benchmark::State& state) {
    window::hexcol_2& w = bench::TheWindow();
    Prepare(w, state);
    for (auto _ : state) w.Command20.press();
    if (w.Command20.caption() == "BOLD") w.Command20.press();
}

// The glyph runs of the text as the render places and colours them, made outside the timing.
platform::CharacterBatch ReadyBatch(window::hexcol_2& w) {
    std::string text = w.Text1.text();
    const platform::TextCharacters characters(text);
    const long long n = static_cast<long long>(characters.size());
    window::TextImageLayout layout(w.Picture9.scaleWidthPixels(), w.Picture9.textHeight(),
                                   window::kTextFrameHeight + platform::kScrollHighest);
    platform::ShapedCharacters& shapes = w.Picture9.shapedCharacters();
    platform::CharacterBatch batch;
    for (long long i = 1; i <= n && !layout.full(); ++i) {
        const std::string_view c = characters[static_cast<std::size_t>(i - 1)];
        if (c == "\n") {
            layout.endLine();
        } else if (c != "\r") {
            const auto id = shapes.idOf(c);
            const engine::ColourValue colour =
                *w.Picture12.point(engine::TextSampleColumn(n, i), window::kSamplingRow);
            if (const auto cell = layout.place(shapes.width(id)))
                batch.add(shapes, id, cell->x, cell->y, colour);
        }
    }
    return batch;
}

void BM_Floor(benchmark::State& state) {
    window::hexcol_2& w = bench::TheWindow();
    Prepare(w, state);
    const platform::CharacterBatch batch = ReadyBatch(w);
    QImage image = w.Picture9.image().toQImage().copy();
    const QRgb background = platform::ToQRgb(w.Picture9.backColor());
    for (auto _ : state) {
        image.fill(background);
        QPainter painter(&image);
        batch.draw(painter, 0, batch.runCount());
    }
    if (image != w.Picture9.image().toQImage())
        state.SkipWithError("the floor drew another image than the render");
    state.counters["height"] = image.height();
}

void Sizes(benchmark::internal::Benchmark* b) {
    for (long long characters : {1000, 10000, 100000})
        for (long long points : {4, 28}) b->Args({characters, points});
    b->ArgNames({"chars", "pt"})->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_Render)->Apply(Sizes);
BENCHMARK(BM_Floor)->Apply(Sizes);
BENCHMARK(BM_RenderInANewFont)->Apply(Sizes);

}  // namespace

int main(int argc, char** argv) { return bench::RunBenchmarks(argc, argv, BlendRedToBlue); }
