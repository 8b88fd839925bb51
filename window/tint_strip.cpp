#include "engine/tint_strip.h"

#include "window/hexcol_2.h"
#include "window/layout.h"

namespace window {

// Lighter half from the picked colour outwards, then the darker half; where columns share a
// screen pixel the one drawn last shows.
void hexcol_2::Command2_Click() {
    const engine::TintStrip strip = engine::TintStripColours(Picture3.backColor());
    for (int x = engine::kLastLighterColumn; x >= 0; --x)
        Picture2.fillBox(x, 0, x, kStripScaleHeight, strip[x]);
    for (int x = engine::kLastLighterColumn + 1; x < engine::kTintColumns; ++x)
        Picture2.fillBox(x, 0, x, kStripScaleHeight, strip[x]);
}

}  // namespace window
