// Pasting into the text box, typing and reading its text back (Text1 of the real window), for
// texts of 250,000 to 1,000,000 characters: plain lines, and lines ended by the characters that
// the box holds by stand-ins (lone carriage returns, line and paragraph separators). Each figure
// comes with its fitted complexity: linear for pasting and reading, flat for a keystroke.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <string>

#include "bench_window.h"

namespace {

std::string SampleText(std::size_t characters, bool standIns) {
    static const char* const plainEnds[] = {"\r\n"};
    static const char* const heldEnds[] = {"\r", "\xE2\x80\xA8", "\r\n", "\xE2\x80\xA9", "\n"};
    std::string text;
    for (std::size_t line = 0; text.size() < characters; ++line) {
        text += "a line of words\xC2\xA0to paste";
        text += standIns ? heldEnds[line % std::size(heldEnds)] : plainEnds[0];
    }
    text.resize(characters);
    return text;
}

void Sizes(benchmark::internal::Benchmark* b) {
    for (long long characters : {250000, 500000, 1000000})
        for (long long standIns : {0, 1}) b->Args({characters, standIns});
    b->ArgNames({"chars", "stand_ins"})->Unit(benchmark::kMillisecond);
}

// What "Paste Text" does to the box: the whole text replaced as one undoable edit.
void BM_Paste(benchmark::State& state) {
    platform::TextBox& box = bench::TheWindow().Text1;
    const std::string text =
        SampleText(static_cast<std::size_t>(state.range(0)), state.range(1) != 0);
    for (auto _ : state) box.setText(text);
    if (box.text() != text) state.SkipWithError("the box did not hold the text pasted");
    state.SetComplexityN(state.range(0));
}

QPlainTextEdit* EditAtTheEndOf(platform::TextBox& box, benchmark::State& state) {
    box.setText(SampleText(static_cast<std::size_t>(state.range(0)), state.range(1) != 0));
    QPlainTextEdit* edit = box.plainTextEdit();
    QTextCursor end(edit->document());
    end.movePosition(QTextCursor::End);
    edit->setTextCursor(end);
    return edit;
}

void TypeX(QPlainTextEdit* edit) {
    QKeyEvent key(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
    QApplication::sendEvent(edit, &key);
}

// A keystroke alone: the box copies nothing, so its cost does not grow with the text.
void BM_Type(benchmark::State& state) {
    QPlainTextEdit* edit = EditAtTheEndOf(bench::TheWindow().Text1, state);
    for (auto _ : state) TypeX(edit);
    state.SetComplexityN(state.range(0));
}

// A keystroke, then the whole text read, as the render reads it.
void BM_TypeAndRead(benchmark::State& state) {
    platform::TextBox& box = bench::TheWindow().Text1;
    QPlainTextEdit* edit = EditAtTheEndOf(box, state);
    for (auto _ : state) {
        TypeX(edit);
        benchmark::DoNotOptimize(box.text());
    }
    state.SetComplexityN(state.range(0));
}

BENCHMARK(BM_Paste)->Apply(Sizes)->Complexity(benchmark::oN);
BENCHMARK(BM_Type)->Apply(Sizes)->Complexity(benchmark::o1);
BENCHMARK(BM_TypeAndRead)->Apply(Sizes)->Complexity(benchmark::oN);

}  // namespace

int main(int argc, char** argv) { return bench::RunBenchmarks(argc, argv); }
