#include "window/export_rule.h"

#include <utility>
#include <vector>

namespace window {

// The kept image is another program's data as it came, never decoded: the holder picture stays
// empty, so nothing kept by an earlier export can reach the clipboard.
Lost PlaceTextKeepingBitmap(platform::Clipboard& clipboard, platform::PictureBox& keptBitmap,
                            std::string text, TextExportOrder order, TextKind kind) {
    keptBitmap.setPicture(platform::Bitmap());
    platform::ClipboardItem newText = platform::ClipboardItem::OfText(std::move(text));
    platform::ClipboardItem heldImage = clipboard.heldImage();
    const Lost lost = heldImage.lost ? Lost::Picture : Lost::Nothing;
    std::vector<platform::ClipboardItem> items;
    if (order == TextExportOrder::TextFirst) {
        items = {std::move(newText), std::move(heldImage)};
    } else {
        items = {std::move(heldImage), std::move(newText)};
    }
    if (kind == TextKind::Html) items.push_back(platform::ClipboardItem::HtmlOfTextBefore());
    clipboard.replace(items);
    return lost;
}

Lost PlaceBitmapKeepingText(platform::Clipboard& clipboard, platform::Label& keptText,
                            const platform::Bitmap& bitmap) {
    platform::ClipboardItem heldText = clipboard.heldText();
    const Lost lost = heldText.lost ? Lost::Text : Lost::Nothing;
    keptText.setCaption(heldText.text);
    if (heldText.kind == platform::ClipboardItem::Kind::Text)
        heldText = platform::ClipboardItem::OfText(keptText.caption());
    clipboard.replace({platform::ClipboardItem::OfBitmap(bitmap), std::move(heldText)});
    return lost;
}

}  // namespace window
