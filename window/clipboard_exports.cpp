#include "window/export_rule.h"
#include "window/hexcol_2.h"

namespace window {

// The caption as shown, which follows the last pick, not the picked colour itself. Shift gives
// it as CSS writes a colour, with "#"; an empty caption stays empty.
void hexcol_2::Command1_Click() {
    const std::string& hex = Label6.caption();
    const bool asCss = Command1.clickedWithShift() && !hex.empty();
    PlaceTextKeepingBitmap(services.clipboard, Picture8, asCss ? "#" + hex : hex,
                           TextExportOrder::TextFirst);
}

void hexcol_2::Command4_Click() {
    Picture7.setBackColor(Picture3.backColor());
    PlaceBitmapKeepingText(services.clipboard, Label8, Picture7.image());
}

// The image as it is: nothing is rendered again first.
void hexcol_2::Command17_Click() {
    PlaceBitmapKeepingText(services.clipboard, Label8, Picture9.image());
}

}  // namespace window
