#include "window/clipboard_export.h"
#include "window/hexcol_2.h"

namespace window {

// The caption as shown, which follows the last pick, not the picked colour itself.
void hexcol_2::Command1_Click() { TextExport(*this, Label6.caption(), TextExportOrder::TextFirst); }

void hexcol_2::Command4_Click() {
    Picture7.setBackColor(Picture3.backColor());
    BitmapExport(*this, Picture7.image());
}

// The image as it is: nothing is rendered again first.
void hexcol_2::Command17_Click() { BitmapExport(*this, Picture9.image()); }

}  // namespace window
