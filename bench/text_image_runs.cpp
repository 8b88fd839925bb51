/*
 * Lays out the window's text into a batch of coloured glyphs and draws that batch as the floor's
 * picture. TextImageFloor takes the batch, the expected image and the background from the window
 * once, when built, so the window must have rendered its text by then. A click redraws the stored
 * glyphs without any layout, and shows compares the result with the stored image.
 */
#include "text_image_runs.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPainter>
#include <algorithm>
#include <string>
#include <string_view>

#include "engine/blend.h"
#include "platform/character_batch.h"
#include "platform/characters.h"
#include "platform/colour_conversion.h"
#include "platform/scroll_bar.h"
#include "window/appearance.h"
#include "window/text_image_layout.h"

namespace bench {

GlyphRuns TextImageGlyphRuns(window::hexcol_2& w, long long* laidOut) {
    std::string text = w.Text1.text();
    const platform::TextCharacters characters(text);
    const long long n = static_cast<long long>(characters.size());
    window::TextImageLayout layout(w.Picture9.scaleWidthPixels(), w.Picture9.textHeight(),
                                   window::kTextFrameHeight + platform::kScrollHighest);
    platform::ShapedCharacters& shapes = w.Picture9.shapedCharacters();
    platform::CharacterBatch batch;
    // Counts from 1, as the position passed to TextSampleColumn runs from 1 to n. Line ends add no
    // glyph but still advance it, so the c of "ab\r\nc" is coloured as character 5 of 5.
    long long i = 1;
    for (; i <= n && !layout.full(); ++i) {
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
    // If the fifth of ten characters finds the layout full, the loop leaves i at 6 and four are
    // counted; if all ten fit, i is 11 and ten are counted.
    if (laidOut) *laidOut = layout.full() ? i - 2 : i - 1;  // the one that found it full
    return batch;
}

void DrawGlyphRuns(QImage& image, QRgb background, const GlyphRuns& runs) {
    image.fill(background);
    QPainter painter(&image);
    runs.draw(painter, 0, runs.runCount());
}

TextImageFloor::TextImageFloor(QWidget& window, window::hexcol_2& w, bool pastes, bool oneLongLine)
    : pastes_(pastes),
      runs_(TextImageGlyphRuns(w)),
      expected_(w.Picture9.image().toQImage()),
      background_(platform::ToQRgb(w.Picture9.backColor())) {
    auto* frame = new Swatch(&window, {248, 16, 209, window::kTextFrameHeight});
    frame->setColour(qRgb(0x40, 0x40, 0x40));  // the border
    // Child places are relative to the parent: the picture starts 248 + 1 + 8 = 257 across and 16
    // + 1 = 17 down in the window, and `inside` clips what is taller.
    auto* inside = new Swatch(frame, {1, 1, 207, window::kTextFrameHeight - 2});
    inside->setColour(background_);
    picture_ = new ImageView(inside, {8, 0, expected_.width(), expected_.height()});
    picture_->image = QImage(expected_.size(), QImage::Format_RGB32);
    bar_ = new QScrollBar(Qt::Vertical, &window);
    bar_->setGeometry(456, 16, 17, window::kTextFrameHeight);
    // An explicit hide keeps the bar hidden when the window is shown, until a click finds it
    // needed.
    bar_->hide();
    box_ = new QPlainTextEdit(&window);
    box_->setGeometry(248, 232, 225, 97);
    box_->setFont(w.Text1.widget()->font());
    box_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A line without a break can only be wrapped inside its words: wrapped anywhere, it shows
    // the same lines, without the search for words that made the floor 40 times slower than the
    // program.
    if (oneLongLine) box_->setWordWrapMode(QTextOption::WrapAnywhere);
    button_ =
        Button(&window, pastes ? "Paste Text" : "Refresh Text Image",
               pastes ? QRect(248, 336, 97, 20) : QRect(248, 360, 209, 20), [this] { click(); });
}

std::vector<QWidget*> TextImageFloor::repainted() const {
    if (pastes_) return {picture_, box_->viewport()};
    return {picture_};
}

bool TextImageFloor::shows(const std::string& text) const {
    if (picture_->image != expected_) return false;
    // The box gives its line ends back as line feeds, so "a\r\nb" has to be compared as "a\nb".
    return !pastes_ || box_->toPlainText() == QString::fromStdString(text).replace("\r\n", "\n");
}

void TextImageFloor::click() {
    if (pastes_) box_->setPlainText(QGuiApplication::clipboard()->text());
    DrawGlyphRuns(picture_->image, background_, runs_);
    picture_->update();
    // A picture 50 pixels taller than the frame gives a maximum of 50 and a visible bar; at equal
    // height the bar is hidden.
    const int overflow = picture_->height() - window::kTextFrameHeight;
    bar_->setMaximum(std::max(overflow, 0));
    bar_->setVisible(overflow > 0);
}

}  // namespace bench
