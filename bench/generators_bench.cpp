// The two generators on the real window from the click to the clipboard, the window idle again:
// "HTML Text Image Code to Clipboard" over texts of growing length (the time per character shows
// whether it stays linear) and "Shaded Image to Clipboard" of the largest image, plain and
// mirrored. Each has a floor, timed in the same run: a button on plain widgets that writes the
// same HTML, or draws the same image as one row copied down, and places it on the clipboard
// beside what the clipboard held in the other format. The window's HTML is checked against the
// floor's, written independently, the image against the gradient of the engine's line plan.
#include <benchmark/benchmark.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMimeData>
#include <string>
#include <vector>

#include "bench_window.h"
#include "engine/blend.h"
#include "event_driving.h"
#include "figures.h"
#include "floor_html.h"
#include "floor_widgets.h"
#include "platform/colour_conversion.h"

namespace {

constexpr QRgb kStart = 0xFF00FF00;  // green to red: column x reads (x, 255 - x, 0)
constexpr QRgb kEnd = 0xFFFF0000;
constexpr int kLargest = 1530;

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

void PrepareBar(window::hexcol_2& w) {
    w.Picture10.setBackColor(platform::FromQRgb(kStart));
    w.Picture11.setBackColor(platform::FromQRgb(kEnd));
    w.Command15.press();
    w.Combo1.setText("Liberation Sans");
    w.Combo2.setText("3. Small");
}

// ---- HTML

std::string htmlOfTheWindow;  // the last run's, which the floor's must equal

void HtmlClick(benchmark::State& state) {
    window::hexcol_2& w = bench::TheWindow();
    PrepareBar(w);
    const std::string text = SampleText(static_cast<std::size_t>(state.range(0)));
    w.Text1.setText(text);
    QGuiApplication::clipboard()->clear();
    bench::Settle();
    bench::TimeClicks(state, w.Command13.widget(), {w.Picture3.clientWidget()});
    htmlOfTheWindow = QGuiApplication::clipboard()->text().toStdString();
    state.SetItemsProcessed(state.iterations() * state.range(0));
    w.Text1.setText("");
}

void HtmlClickFloor(benchmark::State& state) {
    const std::string text = SampleText(static_cast<std::size_t>(state.range(0)));
    const auto hex = bench::BarHexTexts(platform::FromQRgb(kStart), platform::FromQRgb(kEnd));
    bench::FloorWindow window;
    auto* swatch = new bench::Swatch(&window, {17, 129, 95, 18});
    QWidget* button =
        bench::Button(&window, "HTML Text Image Code to Clipboard", {16, 336, 209, 20}, [&] {
            QGuiApplication::clipboard()->setText(QString::fromStdString(
                bench::FloorHtml(text, {}, "Liberation Sans", "3", hex, false)));
            swatch->setColour(swatch->colour() == kStart ? kEnd : kStart);
        });
    window.showAndSettle();
    QGuiApplication::clipboard()->clear();
    bench::TimeClicks(state, button, {swatch}, true);
    if (QGuiApplication::clipboard()->text().toStdString() != htmlOfTheWindow)
        state.SkipWithError("the floor wrote other HTML");
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void HtmlSizes(benchmark::internal::Benchmark* b) {
    for (long long characters : {1000, 10000, 100000, 1000000}) b->Arg(characters);
    b->ArgName("chars")->Unit(benchmark::kMillisecond)->UseRealTime();
}

void BM_HtmlClick(benchmark::State& state) {
    HtmlClick(state);
    if (!state.error_occurred()) HtmlClickFloor(state);
    const long long characters = state.range(0);
    state.SetLabel("HTML run, " + bench::Thousands(characters) + " characters, click to clipboard");
    bench::SetSeries(state, static_cast<double>(characters), characters == 100000);
    if (characters == 100000) bench::SetLimit(state, 250);
    if (characters == 1000000) {
        bench::SetLimit(state, 2500);
        bench::SetRatioTarget(state, 1.2, "per_char");
    }
}
BENCHMARK(BM_HtmlClick)->Apply(HtmlSizes);

// ---- Shaded image

std::vector<QRgb> GradientRow(int length, bool mirrored) {
    return bench::GradientRow(length, mirrored, platform::FromQRgb(kStart),
                              platform::FromQRgb(kEnd));
}

QImage Gradient(int length, bool mirrored) {
    QImage image(length, length, QImage::Format_RGB32);
    bench::FillColumns(image, GradientRow(length, mirrored).data());
    return image;
}

// The clipboard holds the image and the text that was there before.
bool ClipboardHolds(const QImage& image, const QString& text) {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data && data->text() == text &&
           qvariant_cast<QImage>(data->imageData()).convertToFormat(QImage::Format_RGB32) == image;
}

constexpr const char* kHeldText = "held text";

void ShadedImageClick(benchmark::State& state) {
    window::hexcol_2& w = bench::TheWindow();
    PrepareBar(w);
    const bool mirrored = state.range(0) != 0;
    w.Command16.press();
    w.Text3.setText(std::to_string(kLargest));
    w.Text2.setText(std::to_string(kLargest));
    w.Option1.setSelected(true);
    w.Check1.setChecked(mirrored);
    QGuiApplication::clipboard()->setText(kHeldText);
    bench::Settle();
    for (auto _ : state) {
        bench::Click(w.Command21.widget());
        bench::Settle();
    }
    if (!ClipboardHolds(Gradient(kLargest, mirrored), kHeldText))
        state.SkipWithError("wrong image");
    w.Command22.press();
    QGuiApplication::clipboard()->clear();
}

// The panel's boxes and button as plain widgets; a click draws the gradient's row once and
// copies it down, and places the image first and the held text second.
void ShadedImageClickFloor(benchmark::State& state) {
    const bool mirrored = state.range(0) != 0;
    bench::FloorWindow window;
    auto* panel = new bench::Swatch(&window, {8, 280, 233, 113});
    auto* width = new QLineEdit(QString::number(kLargest), panel);
    width->setGeometry(8, 8, 57, 19);
    auto* height = new QLineEdit(QString::number(kLargest), panel);
    height->setGeometry(8, 32, 57, 19);
    QWidget* button = bench::Button(panel, "Shaded Image to Clipboard", {8, 56, 209, 20}, [&] {
        QImage image(width->text().toInt(), height->text().toInt(), QImage::Format_RGB32);
        bench::FillColumns(image, GradientRow(image.width(), mirrored).data());
        auto* data = new QMimeData;
        data->setImageData(image);
        data->setText(QGuiApplication::clipboard()->text());
        QGuiApplication::clipboard()->setMimeData(data);
    });
    window.showAndSettle();
    QGuiApplication::clipboard()->setText(kHeldText);
    bench::TimeFloor(state, [&] {
        bench::Click(button);
        bench::Settle();
    });
    if (!ClipboardHolds(Gradient(kLargest, mirrored), kHeldText))
        state.SkipWithError("the floor placed another image");
    QGuiApplication::clipboard()->clear();
}
void BM_ShadedImageClick(benchmark::State& state) {
    ShadedImageClick(state);
    if (!state.error_occurred()) ShadedImageClickFloor(state);
    state.SetLabel(std::string("shaded image 1530 x 1530, ") +
                   (state.range(0) != 0 ? "mirrored" : "plain") + ", click to clipboard");
    bench::SetLimit(state, 50);
}
BENCHMARK(BM_ShadedImageClick)
    ->ArgName("mirrored")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

int main(int argc, char** argv) { return bench::RunBenchmarks(argc, argv); }
