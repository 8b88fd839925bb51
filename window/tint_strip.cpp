#include "engine/tint_strip.h"

#include "window/hexcol_2.h"
#include "window/layout.h"

namespace window {

// Column x is a filled box from (x, 0) to (x, 15) in its colour. The strip keeps one image
// column per strip column, so the 413 boxes are drawn in one go; which of the columns that
// share a screen pixel shows there is the strip's display rule.
void hexcol_2::Command2_Click() {
    const engine::TintStrip strip = engine::TintStripColours(Picture3.backColor());
    Picture2.fillColumns(0, 0, kStripScaleHeight, strip);
}

}  // namespace window
