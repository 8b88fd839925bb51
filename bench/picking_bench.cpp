// Picking on the real window as a user does it, each figure from the mouse event to the repaints
// it causes, painted and flushed: a move of a drag over the palette, a click on the picked-colour
// swatch (the tint strip rebuilt) and a click on "Reverse" (the blend bar and the text image
// drawn again). Each has a floor, timed in the same run: plain Qt widgets showing the same
// result, with no handlers, scales or hidden controls. The strip rebuild is also timed alone,
// against writing one row of the strip and copying it down. The colours expected are the
// engine's.
#include <benchmark/benchmark.h>

#include <QLabel>
#include <array>
#include <vector>

#include "bench_window.h"
#include "engine/blend.h"
#include "engine/palette.h"
#include "engine/tint_strip.h"
#include "event_driving.h"
#include "figures.h"
#include "floor_widgets.h"
#include "picking_floor.h"
#include "platform/colour_conversion.h"
#include "text_image_runs.h"
#include "window/appearance.h"

namespace {

constexpr int kBlendScale = 255;  // the bar's scale units; its 256th column sits at the edge
constexpr QRgb kStart = 0xFF102030;
constexpr QRgb kEnd = 0xFFF0E0D0;
constexpr QRgb kPicked = 0xFF3C8AD2;

QRgb Rgb(engine::ColourValue colour) { return platform::ToQRgb(colour); }

// The engine's colours of a picture's columns in Qt's form, for the floors and the checks: the
// tint strip of a picked colour and the blend bar between two colours.
using bench::HexText;
using bench::kStripPixels;
using bench::kStripRows;
using bench::ShownRow;
using bench::TintsOf;
using Blend = std::array<QRgb, engine::kBlendColumns>;

Blend BlendOf(QRgb start, QRgb end) {
    Blend blend{};
    for (int column = 0; column < engine::kBlendColumns; ++column)
        blend[static_cast<std::size_t>(column)] = Rgb(
            engine::BlendColumnColour(platform::FromQRgb(start), platform::FromQRgb(end), column));
    return blend;
}

// Every column of the picture's image holds its colour, and every screen pixel shows one of the
// columns it covers.
template <typename Columns>
bool PictureShows(const platform::PictureBox& picture, const Columns& columns, int units) {
    for (std::size_t column = 0; column < columns.size(); ++column)
        if (picture.point(static_cast<double>(column), window::kSamplingRow) !=
            platform::FromQRgb(columns[column]))
            return false;
    const QImage shown = picture.clientWidget()->grab().toImage();
    for (int px = 0; px < kStripPixels; ++px) {
        bool covered = false;
        for (std::size_t column = 0; column < columns.size() && !covered; ++column)
            covered = bench::PixelCoversColumn(px, kStripPixels, units, static_cast<int>(column)) &&
                      shown.pixel(px, window::kSamplingRow) == columns[column];
        if (!covered) return false;
    }
    return true;
}

bool ShowsPick(window::hexcol_2& w, QRgb colour) {
    return Rgb(w.Picture3.backColor()) == colour &&
           w.Label6.caption() == HexText(colour).toStdString() &&
           PictureShows(w.Picture2, TintsOf(colour), engine::kTintColumns);
}

// ---- Drag over the palette

// A drag along points across the palette at which every move, the one from the last point back
// to the first included, picks another colour than the move before; each move waited for until
// its repaints are painted.
class Drag {
public:
    Drag(QWidget* palette, const QImage& image, std::vector<QWidget*> repainted)
        : palette_(palette), watch_(std::move(repainted)) {
        for (int k = 0; path_.size() < 64; ++k) {
            const QPoint p((k * 37) % image.width(), (k * 23) % image.height());
            if (path_.empty() || image.pixel(p) != image.pixel(path_.back())) path_.push_back(p);
        }
        while (image.pixel(path_.back()) == image.pixel(path_.front())) path_.pop_back();
        bench::Press(palette_, path_[0]);
        watch_.waitPainted();
    }
    void move() {
        k_ = (k_ + 1) % path_.size();
        bench::MoveTo(palette_, path_[k_]);
        watch_.waitPainted();
    }
    // Releases where the drag stands, and says where that is.
    QPoint end(benchmark::State& state) {
        bench::Release(palette_, path_[k_]);
        bench::Settle();
        if (watch_.misses() > 0) state.SkipWithError("a move was not repainted");
        return path_[k_];
    }

private:
    QWidget* palette_;
    bench::PaintWatch watch_;
    std::vector<QPoint> path_;
    std::size_t k_ = 0;
};

void DragMove(benchmark::State& state) {
    window::hexcol_2& w = bench::TheWindow();
    const QImage image = bench::PaletteImage();
    Drag drag(w.Picture1.clientWidget(), image,
              {w.Picture3.clientWidget(), w.Picture2.clientWidget(), w.Label6.widget()});
    for (auto _ : state) drag.move();
    if (!ShowsPick(w, image.pixel(drag.end(state)))) state.SkipWithError("the drag picked wrongly");
}

void DragMoveFloor(benchmark::State& state) {
    bench::FloorWindow window;
    bench::PickingFloor floor(window);
    window.showAndSettle();
    Drag drag(floor.palette, floor.palette->image, {floor.swatch, floor.hex, floor.strip});
    bench::TimeFloor(state, [&] { drag.move(); });
    if (!floor.shows(floor.palette->image.pixel(drag.end(state))))
        state.SkipWithError("the floor picked wrongly");
}

void BM_DragMove(benchmark::State& state) {
    state.SetLabel("drag move over the palette");
    DragMove(state);
    // No target: the handler alone, where the real display's row times the whole move.
    if (!state.error_occurred()) DragMoveFloor(state);
}
BENCHMARK(BM_DragMove)->UseRealTime();

// ---- The strip rebuilt: by its handler alone, and by a click on the picked-colour swatch

void StripRebuild(benchmark::State& state) {
    window::hexcol_2& w = bench::TheWindow();
    w.Picture3.setBackColor(platform::FromQRgb(kPicked));
    for (auto _ : state) w.Command2.press();
    bench::Settle();
    if (!PictureShows(w.Picture2, TintsOf(kPicked), engine::kTintColumns))
        state.SkipWithError("wrong strip");
}

// The strip's image, one pixel per column: its colours written into one row, copied down.
void StripRebuildFloor(benchmark::State& state) {
    QImage strip(engine::kTintColumns, kStripRows, QImage::Format_RGB32);
    bench::TimeFloor(state, [&] {
        bench::FillColumns(strip, TintsOf(kPicked).data());
        benchmark::DoNotOptimize(strip.constBits());
    });
    if (strip != bench::TheWindow().Picture2.image().toQImage())
        state.SkipWithError("the floor drew another strip");
}

void BM_StripRebuild(benchmark::State& state) {
    state.SetLabel("strip rebuild, handler alone");
    StripRebuild(state);
    if (!state.error_occurred()) StripRebuildFloor(state);
    bench::SetRatioTarget(state, 2.0);
}
BENCHMARK(BM_StripRebuild);

void BM_SwatchClick(benchmark::State& state) {
    state.SetLabel("click on the picked-colour swatch (strip rebuilt)");
    window::hexcol_2& w = bench::TheWindow();
    w.Picture3.setBackColor(platform::FromQRgb(kPicked));
    bench::Settle();
    bench::TimeClicks(state, w.Picture3.clientWidget(), {w.Picture2.clientWidget()});
    if (!PictureShows(w.Picture2, TintsOf(kPicked), engine::kTintColumns))
        state.SkipWithError("wrong strip");
    if (state.error_occurred()) return;
    bench::FloorWindow window;
    bench::PickingFloor floor(window);
    window.showAndSettle();
    floor.pick(kPicked);
    bench::Settle();
    bench::TimeClicks(state, floor.swatch, {floor.strip}, true);
    if (!floor.shows(kPicked)) state.SkipWithError("the floor drew another strip");
}
BENCHMARK(BM_SwatchClick)->UseRealTime();

// ---- "Reverse": the swatches swapped, the bar and the text image drawn again

void SetStartAndEnd(window::hexcol_2& w, QRgb start, QRgb end) {
    w.Picture10.setBackColor(platform::FromQRgb(start));
    w.Picture11.setBackColor(platform::FromQRgb(end));
    w.Command15.press();
    w.Command6.press();
}

void BlendClick(benchmark::State& state) {
    window::hexcol_2& w = bench::TheWindow();
    SetStartAndEnd(w, kStart, kEnd);
    bench::Settle();
    bench::TimeClicks(state, w.Command14.widget(),
                      {w.Picture10.clientWidget(), w.Picture11.clientWidget(),
                       w.Picture12.clientWidget(), w.Picture9.clientWidget()});
    const QRgb start = Rgb(w.Picture10.backColor());
    const QRgb end = Rgb(w.Picture11.backColor());
    const bool swapped = (start == kEnd && end == kStart) || (start == kStart && end == kEnd);
    QImage text = w.Picture9.image().toQImage();
    const QImage rendered = text;
    bench::DrawGlyphRuns(text, Rgb(w.Picture9.backColor()), bench::TextImageGlyphRuns(w));
    if (!swapped || !PictureShows(w.Picture12, BlendOf(start, end), kBlendScale) ||
        text != rendered)
        state.SkipWithError("wrong blend");
}

// Two swatches, the bar's shown pixels as one row copied down, and the text image drawn from
// the glyphs of either direction.
class BlendFloor {
public:
    explicit BlendFloor(window::hexcol_2& w) {
        for (int direction = 0; direction < 2; ++direction) {
            SetStartAndEnd(w, direction == 0 ? kEnd : kStart, direction == 0 ? kStart : kEnd);
            runs_[direction] = bench::TextImageGlyphRuns(w);
            expected_[direction] = w.Picture9.image().toQImage();
        }
        text_->image = QImage(193, window::kTextFrameHeight, QImage::Format_RGB32);
        frame_->setColour(0xFF000000);
        start_->setColour(kStart);
        end_->setColour(kEnd);
        window_.showAndSettle();
    }
    QWidget* button() const { return reverse_; }
    std::vector<QWidget*> repainted() const { return {start_, end_, bar_, text_}; }
    bool shows() const {
        const auto row = ShownRow(BlendOf(start_->colour(), end_->colour()).data(), kBlendScale);
        for (int px = 0; px < kStripPixels; ++px)
            if (bar_->image.pixel(px, window::kSamplingRow) != row[static_cast<std::size_t>(px)])
                return false;
        return text_->image == expected_[start_->colour() == kEnd ? 0 : 1];
    }

private:
    void reverse() {
        const QRgb start = end_->colour();
        const QRgb end = start_->colour();
        start_->setColour(start);
        end_->setColour(end);
        bench::FillColumns(bar_->image, ShownRow(BlendOf(start, end).data(), kBlendScale).data());
        bar_->update();
        bench::DrawGlyphRuns(text_->image, 0xFF000000, runs_[start == kEnd ? 0 : 1]);
        text_->update();
    }

    bench::FloorWindow window_;
    bench::ImageView* bar_ = new bench::ImageView(&window_, {17, 233, kStripPixels, kStripRows});
    bench::Swatch* start_ = new bench::Swatch(&window_, {17, 257, 23, 18});
    QWidget* reverse_ =
        bench::Button(&window_, "Reverse", {80, 256, 81, 20}, [this] { reverse(); });
    bench::Swatch* end_ = new bench::Swatch(&window_, {201, 257, 23, 18});
    bench::Swatch* frame_ = new bench::Swatch(&window_, {248, 16, 209, window::kTextFrameHeight});
    bench::ImageView* text_ = new bench::ImageView(frame_, {8, 0, 193, window::kTextFrameHeight});
    std::array<bench::GlyphRuns, 2> runs_;
    std::array<QImage, 2> expected_;
};

void BlendClickFloor(benchmark::State& state) {
    BlendFloor floor(bench::TheWindow());
    bench::TimeClicks(state, floor.button(), floor.repainted(), true);
    if (!floor.shows()) state.SkipWithError("the floor drew another blend");
}

void BM_BlendClick(benchmark::State& state) {
    state.SetLabel("\"Reverse\" click (bar and text image drawn)");
    BlendClick(state);
    if (!state.error_occurred()) BlendClickFloor(state);
}
BENCHMARK(BM_BlendClick)->UseRealTime();

}  // namespace

int main(int argc, char** argv) { return bench::RunBenchmarks(argc, argv); }
