// Picking on the real window as a user does it, each figure from the mouse event to the repaints
// it causes, painted and flushed: a move of a drag over the palette, a click on the picked-colour
// swatch (the tint strip rebuilt) and a click on "Reverse" (the blend bar and the text image
// drawn again). Each has a floor, timed in the same run: plain Qt widgets showing the same
// result, with no handlers, scales or hidden controls. The strip rebuild is also timed alone,
// against writing one row of the strip and copying it down. The colours expected are the
// engine's.
#include <benchmark/benchmark.h>

#include <QLabel>
#include <QPushButton>
#include <array>
#include <vector>

#include "bench_window.h"
#include "engine/blend.h"
#include "engine/palette.h"
#include "engine/tint_strip.h"
#include "event_driving.h"
#include "figures.h"
#include "floor_widgets.h"
#include "platform/colour_conversion.h"
#include "text_image_runs.h"
#include "window/appearance.h"

namespace {

constexpr int kStripPixels = 207;
constexpr int kStripRows = 15;
constexpr int kBlendScale = 255;  // the bar's scale units; its 256th column sits at the edge
constexpr QRgb kStart = 0xFF102030;
constexpr QRgb kEnd = 0xFFF0E0D0;

QRgb Rgb(engine::ColourValue colour) { return platform::ToQRgb(colour); }

// The engine's colours in Qt's form, for the floors and the checks: the tint strip of a picked
// colour, a column of the blend bar and the hex text of a colour.
using TintColumns = std::array<QRgb, engine::kTintColumns>;

TintColumns TintsOf(QRgb picked) {
    const engine::TintStrip strip = engine::TintStripColours(platform::FromQRgb(picked));
    TintColumns tints{};
    for (std::size_t column = 0; column < tints.size(); ++column)
        tints[column] = Rgb(strip[column]);
    return tints;
}

QRgb BlendColumn(QRgb start, QRgb end, int column) {
    return Rgb(
        engine::BlendColumnColour(platform::FromQRgb(start), platform::FromQRgb(end), column));
}

QString HexText(QRgb colour) {
    return QString::fromStdString(engine::ToHexText(platform::FromQRgb(colour)));
}

QImage PaletteImage() {
    QImage image(engine::kPaletteWidth, engine::kPaletteHeight, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, Rgb(engine::PalettePixel(x, y)));
    return image;
}

// Points across the palette at which every move, the one from the last point back to the first
// included, picks another colour than the move before.
std::vector<QPoint> DragPath(const QImage& palette) {
    std::vector<QPoint> path;
    for (int k = 0; path.size() < 64; ++k) {
        const QPoint p((k * 37) % palette.width(), (k * 23) % palette.height());
        if (path.empty() || palette.pixel(p) != palette.pixel(path.back())) path.push_back(p);
    }
    while (palette.pixel(path.back()) == palette.pixel(path.front())) path.pop_back();
    return path;
}

// Every column of the strip's image holds its tint, and every screen pixel shows one of the
// columns it covers.
bool StripShows(const platform::PictureBox& strip, QRgb picked) {
    const TintColumns tints = TintsOf(picked);
    for (int column = 0; column < engine::kTintColumns; ++column)
        if (strip.point(column, window::kSamplingRow) !=
            platform::FromQRgb(tints[static_cast<std::size_t>(column)]))
            return false;
    const QImage shown = strip.clientWidget()->grab().toImage();
    for (int px = 0; px < kStripPixels; ++px) {
        bool covered = false;
        for (int column = 0; column < engine::kTintColumns && !covered; ++column)
            covered =
                bench::PixelCoversColumn(px, kStripPixels, engine::kTintColumns, column) &&
                shown.pixel(px, window::kSamplingRow) == tints[static_cast<std::size_t>(column)];
        if (!covered) return false;
    }
    return true;
}

// The same for the blend bar between two colours, in scale units.
bool BarShows(const platform::PictureBox& bar, QRgb start, QRgb end) {
    for (int column = 0; column < engine::kBlendColumns; ++column)
        if (bar.point(column, window::kSamplingRow) !=
            platform::FromQRgb(BlendColumn(start, end, column)))
            return false;
    const QImage shown = bar.clientWidget()->grab().toImage();
    for (int px = 0; px < kStripPixels; ++px) {
        bool covered = false;
        for (int column = 0; column < engine::kBlendColumns && !covered; ++column)
            covered = bench::PixelCoversColumn(px, kStripPixels, kBlendScale, column) &&
                      shown.pixel(px, window::kSamplingRow) == BlendColumn(start, end, column);
        if (!covered) return false;
    }
    return true;
}

bool ShowsPick(window::hexcol_2& w, QRgb colour) {
    return Rgb(w.Picture3.backColor()) == colour &&
           w.Label6.caption() == engine::ToHexText(platform::FromQRgb(colour)) &&
           StripShows(w.Picture2, colour);
}

void CheckPaints(benchmark::State& state, const bench::PaintWatch& watch) {
    if (watch.misses() > 0) state.SkipWithError("an action was not repainted");
}

// ---- Drag over the palette

void DragMove(benchmark::State& state) {
    window::hexcol_2& w = bench::TheWindow();
    QWidget* palette = w.Picture1.clientWidget();
    const QImage image = PaletteImage();
    const std::vector<QPoint> path = DragPath(image);
    bench::PaintWatch watch(
        {w.Picture3.clientWidget(), w.Picture2.clientWidget(), w.Label6.widget()});
    bench::Press(palette, path[0]);
    watch.waitPainted();
    std::size_t k = 0;
    for (auto _ : state) {
        k = (k + 1) % path.size();
        bench::MoveTo(palette, path[k]);
        watch.waitPainted();
    }
    bench::Release(palette, path[k]);
    bench::Settle();
    CheckPaints(state, watch);
    if (!ShowsPick(w, image.pixel(path[k]))) state.SkipWithError("the drag picked wrongly");
}

// The palette, the strip, the swatch and the hex text as plain widgets. A move reads the pixel,
// colours the swatch, writes the hex text and draws the strip's shown pixels as one row copied
// down; the strip's 413 colours are kept for picking from it.
class DragFloor {
public:
    DragFloor() {
        palette_->image = PaletteImage();
        hex_->setGeometry(128, 136, 97, 15);
        hex_->setAutoFillBackground(true);
        hex_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        QPalette red = hex_->palette();
        red.setColor(QPalette::Window, Qt::red);
        hex_->setPalette(red);
        for (int px = 0; px < kStripPixels; ++px)
            shownColumn_[static_cast<std::size_t>(px)] =
                bench::ColumnAtPixel(px, kStripPixels, engine::kTintColumns);
        palette_->onPress = [this](QPoint p) { pick(p); };
        palette_->onDrag = [this](QPoint p) { pick(p); };
        window_.showAndSettle();
    }
    QWidget* palette() const { return palette_; }
    std::vector<QWidget*> repainted() const { return {swatch_, hex_, strip_}; }
    const QImage& paletteImage() const { return palette_->image; }

    bool shows(QRgb colour) const {
        if (swatch_->colour() != colour || hex_->text() != HexText(colour)) return false;
        const TintColumns tints = TintsOf(colour);
        for (int px = 0; px < kStripPixels; ++px)
            if (strip_->image.pixel(px, window::kSamplingRow) !=
                tints[static_cast<std::size_t>(shownColumn_[static_cast<std::size_t>(px)])])
                return false;
        return true;
    }

private:
    void pick(QPoint p) {
        if (!palette_->image.rect().contains(p)) return;
        const QRgb colour = palette_->image.pixel(p);
        swatch_->setColour(colour);
        hex_->setText(HexText(colour));
        columns_ = TintsOf(colour);
        for (std::size_t px = 0; px < shownColumn_.size(); ++px)
            row_[px] = columns_[static_cast<std::size_t>(shownColumn_[px])];
        bench::FillColumns(strip_->image, row_.data());
        strip_->update();
    }

    bench::FloorWindow window_;
    bench::ImageView* palette_ = new bench::ImageView(&window_, {17, 17, 209, 79});
    bench::ImageView* strip_ = new bench::ImageView(&window_, {17, 105, kStripPixels, kStripRows});
    bench::Swatch* swatch_ = new bench::Swatch(&window_, {17, 129, 95, 18});
    QLabel* hex_ = new QLabel(&window_);
    TintColumns columns_{};
    std::array<int, kStripPixels> shownColumn_{};
    std::array<QRgb, kStripPixels> row_{};
};

void DragMoveFloor(benchmark::State& state) {
    DragFloor floor;
    const std::vector<QPoint> path = DragPath(floor.paletteImage());
    bench::PaintWatch watch(floor.repainted());
    bench::Press(floor.palette(), path[0]);
    watch.waitPainted();
    std::size_t k = 0;
    for (auto _ : bench::FloorTurns(state)) {
        k = (k + 1) % path.size();
        bench::MoveTo(floor.palette(), path[k]);
        watch.waitPainted();
    }
    bench::Release(floor.palette(), path[k]);
    bench::Settle();
    CheckPaints(state, watch);
    if (!floor.shows(floor.paletteImage().pixel(path[k])))
        state.SkipWithError("the floor picked wrongly");
}

void BM_DragMove(benchmark::State& state) {
    state.SetLabel("drag move over the palette");
    DragMove(state);
    if (!state.error_occurred()) DragMoveFloor(state);
    bench::SetRatioTarget(state, 1.10);
}
BENCHMARK(BM_DragMove)->UseRealTime();

// ---- The strip rebuilt: by its handler alone, and by a click on the picked-colour swatch

constexpr QRgb kPicked = 0xFF3C8AD2;

void StripRebuild(benchmark::State& state) {
    window::hexcol_2& w = bench::TheWindow();
    w.Picture3.setBackColor(platform::FromQRgb(kPicked));
    for (auto _ : state) w.Command2.press();
    bench::Settle();
    if (!StripShows(w.Picture2, kPicked)) state.SkipWithError("wrong strip");
}

// The strip's image, one pixel per column: its colours written into one row, copied down.
void StripRebuildFloor(benchmark::State& state) {
    QImage strip(engine::kTintColumns, kStripRows, QImage::Format_RGB32);
    for (auto _ : bench::FloorTurns(state)) {
        const TintColumns row = TintsOf(kPicked);
        bench::FillColumns(strip, row.data());
        benchmark::DoNotOptimize(strip.constBits());
    }
    window::hexcol_2& w = bench::TheWindow();
    w.Picture3.setBackColor(platform::FromQRgb(kPicked));
    w.Command2.press();
    if (strip != w.Picture2.image().toQImage()) state.SkipWithError("the floor drew another strip");
}

void BM_StripRebuild(benchmark::State& state) {
    state.SetLabel("strip rebuild, handler alone");
    StripRebuild(state);
    if (!state.error_occurred()) StripRebuildFloor(state);
    bench::SetRatioTarget(state, 2.0);
}
BENCHMARK(BM_StripRebuild);

void SwatchClick(benchmark::State& state) {
    window::hexcol_2& w = bench::TheWindow();
    w.Picture3.setBackColor(platform::FromQRgb(kPicked));
    bench::Settle();
    bench::PaintWatch watch({w.Picture2.clientWidget()});
    for (auto _ : state) {
        bench::Click(w.Picture3.clientWidget());
        watch.waitPainted();
    }
    CheckPaints(state, watch);
    if (!StripShows(w.Picture2, kPicked)) state.SkipWithError("wrong strip");
}

void SwatchClickFloor(benchmark::State& state) {
    bench::FloorWindow window;
    auto* swatch = new bench::Swatch(&window, {17, 129, 95, 18});
    auto* strip = new bench::ImageView(&window, {17, 105, kStripPixels, kStripRows});
    swatch->setColour(kPicked);
    std::array<QRgb, kStripPixels> row{};
    swatch->onClick = [&] {
        const TintColumns tints = TintsOf(swatch->colour());
        for (int px = 0; px < kStripPixels; ++px)
            row[static_cast<std::size_t>(px)] = tints[static_cast<std::size_t>(
                bench::ColumnAtPixel(px, kStripPixels, engine::kTintColumns))];
        bench::FillColumns(strip->image, row.data());
        strip->update();
    };
    window.showAndSettle();
    bench::PaintWatch watch({strip});
    for (auto _ : bench::FloorTurns(state)) {
        bench::Click(swatch);
        watch.waitPainted();
    }
    CheckPaints(state, watch);
    if (strip->image.pixel(100, window::kSamplingRow) !=
        TintsOf(kPicked)[static_cast<std::size_t>(
            bench::ColumnAtPixel(100, kStripPixels, engine::kTintColumns))])
        state.SkipWithError("the floor drew another strip");
}

void BM_SwatchClick(benchmark::State& state) {
    state.SetLabel("click on the picked-colour swatch (strip rebuilt)");
    SwatchClick(state);
    if (!state.error_occurred()) SwatchClickFloor(state);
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
    bench::PaintWatch watch({w.Picture10.clientWidget(), w.Picture11.clientWidget(),
                             w.Picture12.clientWidget(), w.Picture9.clientWidget()});
    for (auto _ : state) {
        bench::Click(w.Command14.widget());
        watch.waitPainted();
    }
    CheckPaints(state, watch);
    const QRgb start = Rgb(w.Picture10.backColor());
    const QRgb end = Rgb(w.Picture11.backColor());
    const bool swapped = (start == kEnd && end == kStart) || (start == kStart && end == kEnd);
    QImage text = w.Picture9.image().toQImage();
    const QImage rendered = text;
    bench::DrawGlyphRuns(text, Rgb(w.Picture9.backColor()), bench::TextImageGlyphRuns(w));
    if (!swapped || !BarShows(w.Picture12, start, end) || text != rendered)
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
        reverse_->setGeometry(80, 256, 81, 20);
        QObject::connect(reverse_, &QPushButton::clicked, [this] { reverse(); });
        window_.showAndSettle();
    }
    QWidget* button() const { return reverse_; }
    std::vector<QWidget*> repainted() const { return {start_, end_, bar_, text_}; }
    bool shows() const {
        const int direction = start_->colour() == kEnd ? 0 : 1;
        for (int px = 0; px < kStripPixels; ++px)
            if (bar_->image.pixel(px, window::kSamplingRow) !=
                BlendColumn(start_->colour(), end_->colour(),
                            bench::ColumnAtPixel(px, kStripPixels, kBlendScale)))
                return false;
        return text_->image == expected_[direction];
    }

private:
    void reverse() {
        const QRgb start = end_->colour();
        const QRgb end = start_->colour();
        start_->setColour(start);
        end_->setColour(end);
        for (int px = 0; px < kStripPixels; ++px)
            row_[static_cast<std::size_t>(px)] =
                BlendColumn(start, end, bench::ColumnAtPixel(px, kStripPixels, kBlendScale));
        bench::FillColumns(bar_->image, row_.data());
        bar_->update();
        bench::DrawGlyphRuns(text_->image, 0xFF000000, runs_[start == kEnd ? 0 : 1]);
        text_->update();
    }

    bench::FloorWindow window_;
    bench::ImageView* bar_ = new bench::ImageView(&window_, {17, 233, kStripPixels, kStripRows});
    bench::Swatch* start_ = new bench::Swatch(&window_, {17, 257, 23, 18});
    QPushButton* reverse_ = new QPushButton("Reverse", &window_);
    bench::Swatch* end_ = new bench::Swatch(&window_, {201, 257, 23, 18});
    bench::Swatch* frame_ = new bench::Swatch(&window_, {248, 16, 209, window::kTextFrameHeight});
    bench::ImageView* text_ = new bench::ImageView(frame_, {8, 0, 193, window::kTextFrameHeight});
    std::array<bench::GlyphRuns, 2> runs_;
    std::array<QImage, 2> expected_;
    std::array<QRgb, kStripPixels> row_{};
};

void BlendClickFloor(benchmark::State& state) {
    BlendFloor floor(bench::TheWindow());
    bench::PaintWatch watch(floor.repainted());
    for (auto _ : bench::FloorTurns(state)) {
        bench::Click(floor.button());
        watch.waitPainted();
    }
    CheckPaints(state, watch);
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
