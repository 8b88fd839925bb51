#include "window/export_notes.h"
#include "window/export_rule.h"
#include "window/hexcol_2.h"

namespace window {

// The caption as shown, which follows the last pick, not the picked colour itself. Shift gives
// it as CSS writes a colour, with "#"; an empty caption stays empty.
void hexcol_2::Command1_Click() {
    const std::string& hex = Label6.caption();
    const bool asCss = Command1.clickedWithShift() && !hex.empty();
    const std::string placed = asCss ? "#" + hex : hex;
    const Lost lost =
        PlaceTextKeepingBitmap(services.clipboard, Picture8, placed, TextExportOrder::TextFirst);
    sayCopied(Command1, HexCopied(placed), lost);
}

// The swatch is the picked colour, which after an HTML run is its last sample and need not be
// the colour the hex box shows: the note names it.
void hexcol_2::Command4_Click() {
    Picture7.setBackColor(Picture3.backColor());
    const Lost lost = PlaceBitmapKeepingText(services.clipboard, Label8, Picture7.image());
    sayCopied(Command4, SwatchCopied(engine::ToHexText(Picture3.backColor())), lost);
}

// The image as it is: nothing is rendered again first.
void hexcol_2::Command17_Click() {
    const platform::Bitmap image = Picture9.image();
    const Lost lost = PlaceBitmapKeepingText(services.clipboard, Label8, image);
    sayCopied(Command17, ImageCopied("text image", image.width(), image.height()), lost);
}

// Asked right after placing, so a refusal shows at once; another program taking the clipboard
// later is its own business.
void hexcol_2::sayCopied(const platform::Control& button, const std::string& copied, Lost lost) {
    services.notes.show(button, ExportNote(services.clipboard.offersOwnContent(), copied, lost),
                        kNoteMilliseconds);
}

}  // namespace window
