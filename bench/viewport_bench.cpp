// "Paste Image" of a 1530 x 1530 image on the real window, from the click to the pasted image
// painted in the viewport, against its floor, timed in the same run: a plain widget that takes
// the clipboard's image and shows it inside a clipping backdrop, with two scroll bars, a corner
// square and the switch button. The figure checks that the viewport shows exactly the
// clipboard's image; while the window does not show it at all, it stops with an error instead
// of timing anything.
#include <benchmark/benchmark.h>

#include <QClipboard>
#include <QGuiApplication>

#include "bench_window.h"
#include "event_driving.h"
#include "figures.h"
#include "floor_widgets.h"

namespace {

constexpr int kSide = 1530;

// Every pixel differs from its neighbours, so a shifted or scaled copy cannot pass.
QImage PastedImage() {
    QImage image(kSide, kSide, QImage::Format_RGB32);
    for (int y = 0; y < kSide; ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < kSide; ++x) row[x] = qRgb(x % 256, y % 256, (x / 256) * 16 + y / 256);
    }
    return image;
}

// The viewing window: what shows of a freshly pasted image, from its top-left corner.
constexpr QRect kViewingWindow{0, 0, 193, 63};

// The pasted picture takes the image's size, and its viewing window paints the image's pixels.
bool ViewportShows(window::hexcol_2& w, const QImage& image) {
    if (!w.Picture5.visible() || !w.Picture6.visible()) return false;
    if (w.Picture5.width() != image.width() || w.Picture5.height() != image.height()) return false;
    const QImage painted = w.Picture5.clientWidget()->grab(kViewingWindow).toImage();
    return painted.convertToFormat(QImage::Format_RGB32) == image.copy(kViewingWindow);
}

void PasteImageClick(benchmark::State& state) {
    window::hexcol_2& w = bench::TheWindow();
    const QImage image = PastedImage();
    QGuiApplication::clipboard()->setImage(image);
    bench::Click(w.Command3.widget());
    bench::Settle();
    if (!ViewportShows(w, image)) {
        state.SkipWithError("Paste Image does not show the clipboard's image in the viewport");
        return;
    }
    bench::TimeClicks(state, w.Command3.widget(), {w.Picture5.clientWidget()});
    if (!ViewportShows(w, image)) state.SkipWithError("wrong pasted image");
}

void PasteImageClickFloor(benchmark::State& state) {
    const QImage image = PastedImage();
    QGuiApplication::clipboard()->setImage(image);
    bench::FloorWindow window;
    bench::PasteImageFloor floor(window, [] { return QGuiApplication::clipboard()->image(); });
    window.showAndSettle();
    bench::TimeClicks(state, floor.button(), {floor.view()}, true);
    if (!floor.view()->isVisible() || floor.view()->image != image)
        state.SkipWithError("the floor shows another image");
}

void BM_PasteImageClick(benchmark::State& state) {
    state.SetLabel("\"Paste Image\" of 1530 x 1530, click to painted");
    PasteImageClick(state);
    if (!state.error_occurred()) PasteImageClickFloor(state);
}
BENCHMARK(BM_PasteImageClick)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) { return bench::RunBenchmarks(argc, argv); }
