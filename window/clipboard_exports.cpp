#include <optional>
#include <string>

#include "engine/css_colour.h"
#include "engine/css_colour_text.h"
#include "window/export_notes.h"
#include "window/export_rule.h"
#include "window/hexcol_2.h"

namespace window {

namespace {

// The hex box's caption as "Hex to Clipboard" places it: as it stands, or with Shift "#RRGGBB",
// with Ctrl "rgb(r, g, b)", with both "hsl(h, s%, l%)".
std::string HexCaptionAs(const std::string& hex, bool shift, bool control) {
    if (hex.empty()) return hex;
    if (!control) return shift ? "#" + hex : hex;
    const std::optional<engine::ReadColour> colour = engine::ReadCssColour(hex);
    if (!colour) return hex;
    return shift ? engine::HslText(colour->colour) : engine::RgbText(colour->colour);
}

}  // namespace

// The caption as shown, which follows the last pick, not the picked colour itself. Shift gives
// it as CSS writes a colour, with "#"; Ctrl as rgb(), Ctrl+Shift as hsl(); an empty caption stays
// empty.
void hexcol_2::Command1_Click() {
    const std::string placed =
        HexCaptionAs(Label6.caption(), Command1.clickedWithShift(), Command1.clickedWithControl());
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
