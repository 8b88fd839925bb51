#include "window/export_rule.h"
#include "window/hexcol_2.h"

namespace window {

// The caption as shown, which follows the last pick, not the picked colour itself.
void hexcol_2::Command1_Click() {
    PlaceTextKeepingBitmap(services.clipboard, Picture8, Label6.caption(),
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
