/*
 * Repeats the window's text layout without drawing: characters from Text1 are shaped, coloured
 * from Picture12 and placed into a batch, which can then be drawn any number of times.
 */
#include "text_image_runs.h"

#include <QPainter>
#include <string>
#include <string_view>

#include "engine/blend.h"
#include "platform/character_batch.h"
#include "platform/characters.h"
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
    long long i = 1;
    for (; i <= n && !layout.full(); ++i) {
        const std::string_view c = characters[static_cast<std::size_t>(i - 1)];
        // A "\r\n" ends one line, as the "\r" is skipped; both still advance i and count in n, so
        // they move the colour sample along.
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
    // The loop steps i once more before it stops: if character 5 fills the layout, i is 6 and 4
    // are reported; if all 5 fit, i is also 6 and 5 are reported.
    if (laidOut) *laidOut = layout.full() ? i - 2 : i - 1;  // the one that found it full
    return batch;
}

void DrawGlyphRuns(QImage& image, QRgb background, const GlyphRuns& runs) {
    image.fill(background);
    QPainter painter(&image);
    runs.draw(painter, 0, runs.runCount());
}

}  // namespace bench
