#include "window/export_rule.h"

namespace window {

void PlaceTextKeepingBitmap(platform::Clipboard& clipboard, platform::PictureBox& keptBitmap,
                            const std::string& text, TextExportOrder order, TextKind kind) {
    keptBitmap.setPicture(clipboard.bitmap());
    platform::ClipboardItem newText = platform::ClipboardItem::OfText(text);
    platform::ClipboardItem heldBitmap = platform::ClipboardItem::OfBitmap(keptBitmap.picture());
    std::vector<platform::ClipboardItem> items;
    if (order == TextExportOrder::TextFirst) {
        items = {std::move(newText), std::move(heldBitmap)};
    } else {
        items = {std::move(heldBitmap), std::move(newText)};
    }
    if (kind == TextKind::Html) items.push_back(platform::ClipboardItem::OfHtml(text));
    clipboard.replace(items);
    // Back on the clipboard, the bitmap is let go here: a large one would otherwise stay in
    // memory until the next text export.
    keptBitmap.setPicture(platform::Bitmap());
}

void PlaceBitmapKeepingText(platform::Clipboard& clipboard, platform::Label& keptText,
                            const platform::Bitmap& bitmap) {
    keptText.setCaption(clipboard.textBytes());
    clipboard.replace({platform::ClipboardItem::OfBitmap(bitmap),
                       platform::ClipboardItem::OfText(keptText.caption())});
}

}  // namespace window
