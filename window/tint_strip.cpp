#include "engine/tint_strip.h"

#include <span>

#include "window/appearance.h"
#include "window/hexcol_2.h"

namespace window {

// Column x is a filled box from (x, 0) to (x, 15) in its colour: the lighter half drawn from
// the picked colour outwards (205 down to 0), then the darker half (206 up to 412). Where columns
// share a screen pixel the one drawn last shows.
void hexcol_2::Command2_Click() {
    const engine::TintStrip strip = engine::TintStripColours(Picture3.backColor());
    const std::span<const ColourValue> columns(strip);
    const auto lighter = static_cast<std::size_t>(engine::kLastLighterColumn + 1);
    Picture2.fillColumns(0, 0, kStripScaleHeight, columns.first(lighter),
                         platform::PictureBox::ColumnOrder::RightToLeft);
    Picture2.fillColumns(engine::kLastLighterColumn + 1, 0, kStripScaleHeight,
                         columns.subspan(lighter));
}

}  // namespace window
