// An image export keeps the text that another program placed, whatever its bytes, and puts it
// back beside the image exactly as it came; a text export keeps the other program's image. The
// clipboard is a fake that offers the fuzzer's bytes and records what is placed; what it records
// is then placed on the platform's clipboard, which must give the text back byte for byte.
#include <cstdint>
#include <string>
#include <vector>

#include "offscreen_window.h"
#include "platform/form.h"
#include "platform/label.h"
#include "platform/picture_box.h"
#include "window/export_rule.h"

namespace {

class FakeClipboard : public platform::Clipboard {
public:
    std::string text() const override { return offeredText; }
    std::string textBytes() const override { return offeredText; }
    platform::Bitmap bitmap() const override { return offeredBitmap; }
    platform::ClipboardItem heldImage() const override {
        return platform::ClipboardItem::OfBitmap(offeredBitmap);
    }
    void replace(const std::vector<platform::ClipboardItem>& items) override { placed = items; }
    bool offersOwnContent() const override { return true; }

    std::string offeredText;
    platform::Bitmap offeredBitmap;
    std::vector<platform::ClipboardItem> placed;
};

struct Controls {
    platform::Form form{100, 100};
    platform::Label keptText{form};
    platform::PictureBox keptBitmap{form, false};
    Controls() { keptBitmap.setAutoSize(true); }
};

Controls& Kept() {
    fuzz::OffscreenApplication();
    static Controls controls;
    return controls;
}

bool SamePixels(const platform::Bitmap& a, const platform::Bitmap& b) {
    return a.toQImage().convertToFormat(QImage::Format_RGB32) ==
           b.toQImage().convertToFormat(QImage::Format_RGB32);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Kept();
    return 0;
}

// Byte 0 sizes the other program's image and the exported one; the rest is the other program's
// text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    Controls& kept = Kept();
    FakeClipboard clipboard;
    clipboard.offeredText.assign(reinterpret_cast<const char*>(data + 1), size - 1);
    const int side = data[0] % 8;  // 0: no image offered
    if (side > 0)
        clipboard.offeredBitmap =
            platform::Bitmap::Filled(side, side + 1, engine::MakeColour(side, 2 * side, 3 * side));
    const platform::Bitmap exported =
        platform::Bitmap::Filled(7, 7, engine::MakeColour(0xAB, 0xCD, 0xEF));

    window::PlaceBitmapKeepingText(clipboard, kept.keptText, exported);
    fuzz::Require(clipboard.placed.size() == 2);
    fuzz::Require(clipboard.placed[0].kind == platform::ClipboardItem::Kind::Bitmap);
    fuzz::Require(SamePixels(clipboard.placed[0].bitmap, exported));
    fuzz::Require(clipboard.placed[1].kind == platform::ClipboardItem::Kind::Text);
    fuzz::Require(clipboard.placed[1].text == clipboard.offeredText);
    // And as the platform's clipboard gives it to the next program that reads it.
    platform::QtClipboard real;
    real.replace(clipboard.placed);
    fuzz::Require(real.textBytes() == clipboard.offeredText);

    const std::string exportedText = clipboard.offeredText + "!";
    for (const auto order :
         {window::TextExportOrder::TextFirst, window::TextExportOrder::BitmapFirst}) {
        window::PlaceTextKeepingBitmap(clipboard, kept.keptBitmap, exportedText, order);
        fuzz::Require(clipboard.placed.size() == 2);
        const std::size_t text = order == window::TextExportOrder::TextFirst ? 0 : 1;
        fuzz::Require(clipboard.placed[text].kind == platform::ClipboardItem::Kind::Text);
        fuzz::Require(clipboard.placed[text].text == exportedText);
        fuzz::Require(SamePixels(clipboard.placed[1 - text].bitmap, clipboard.offeredBitmap));
        fuzz::Require(kept.keptBitmap.picture().isEmpty());  // let go once placed
    }
    return 0;
}
