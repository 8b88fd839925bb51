#include "window/export_rule.h"

#include <vector>

namespace window {

// The kept image is another program's data as it came, never decoded: the holder picture stays
// empty, so nothing kept by an earlier export can reach the clipboard.
void PlaceTextKeepingBitmap(platform::Clipboard& clipboard, platform::PictureBox& keptBitmap,
                            const std::string& text, TextExportOrder order, TextKind kind) {
    keptBitmap.setPicture(platform::Bitmap());
    platform::ClipboardItem newText = platform::ClipboardItem::OfText(text);
    platform::ClipboardItem heldImage = clipboard.heldImage();
    std::vector<platform::ClipboardItem> items;
    if (order == TextExportOrder::TextFirst) {
        items = {std::move(newText), std::move(heldImage)};
    } else {
        items = {std::move(heldImage), std::move(newText)};
    }
    if (kind == TextKind::Html) items.push_back(platform::ClipboardItem::OfHtml(text));
    clipboard.replace(items);
}

void PlaceBitmapKeepingText(platform::Clipboard& clipboard, platform::Label& keptText,
                            const platform::Bitmap& bitmap) {
    keptText.setCaption(clipboard.textBytes());
    clipboard.replace({platform::ClipboardItem::OfBitmap(bitmap),
                       platform::ClipboardItem::OfText(keptText.caption())});
}

}  // namespace window
