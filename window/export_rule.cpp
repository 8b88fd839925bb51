#include "window/export_rule.h"

namespace window {

// The kept image is another program's data as it came, never decoded: the holder picture stays
// empty, so nothing kept by an earlier export can reach the clipboard.
void PlaceTextKeepingBitmap(platform::Clipboard& clipboard, platform::PictureBox& keptBitmap,
                            const std::string& text, TextExportOrder order) {
    keptBitmap.setPicture(platform::Bitmap());
    platform::ClipboardItem newText = platform::ClipboardItem::OfText(text);
    platform::ClipboardItem heldImage = clipboard.heldImage();
    if (order == TextExportOrder::TextFirst)
        clipboard.replace({std::move(newText), std::move(heldImage)});
    else
        clipboard.replace({std::move(heldImage), std::move(newText)});
}

void PlaceBitmapKeepingText(platform::Clipboard& clipboard, platform::Label& keptText,
                            const platform::Bitmap& bitmap) {
    keptText.setCaption(clipboard.textBytes());
    clipboard.replace({platform::ClipboardItem::OfBitmap(bitmap),
                       platform::ClipboardItem::OfText(keptText.caption())});
}

}  // namespace window
