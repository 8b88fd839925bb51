/*
 * Exports one format without losing the other: the old content is read into a control first, then
 * both formats are placed in a single replace.
 */
#include "window/clipboard_export.h"

#include "window/hexcol_2.h"

namespace window {

void TextExport(hexcol_2& window, const std::string& text, TextExportOrder order) {
    platform::Clipboard& clipboard = window.services.clipboard;
    // Read before the replace below, after which the old bitmap could no longer be fetched.
    window.Picture8.setPicture(clipboard.bitmap());
    platform::ClipboardItem newText = platform::ClipboardItem::OfText(text);
    platform::ClipboardItem keptBitmap =
        platform::ClipboardItem::OfBitmap(window.Picture8.picture());
    if (order == TextExportOrder::TextFirst)
        clipboard.replace({std::move(newText), std::move(keptBitmap)});
    else
        clipboard.replace({std::move(keptBitmap), std::move(newText)});
}

void BitmapExport(hexcol_2& window, const platform::Bitmap& bitmap) {
    platform::Clipboard& clipboard = window.services.clipboard;
    window.Label8.setCaption(clipboard.text());
    // The bitmap is listed first and the text comes from the caption.
    clipboard.replace({platform::ClipboardItem::OfBitmap(bitmap),
                       platform::ClipboardItem::OfText(window.Label8.caption())});
}

}  // namespace window
