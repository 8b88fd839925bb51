#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/services.h"

namespace platform {

class X11Selection;
class ClipboardOffer;

// The platform's clipboard: this program's exports through Qt, and on X11 another program's
// clipboard read over a connection of its own.
class QtClipboard : public Clipboard {
public:
    QtClipboard();
    ~QtClipboard() override;
    std::string text() const override;
    std::string textBytes() const override;
    ClipboardText pasteText() const override;
    ClipboardItem heldText() const override;
    Bitmap bitmap() const override;
    PictureOrText pictureOrText() const override;
    ClipboardItem heldImage() const override;
    void replace(const std::vector<ClipboardItem>& items) override;
    bool offersOwnContent() const override;

private:
    // What the clipboard offers, for the questions of one action.
    std::unique_ptr<ClipboardOffer> offer() const;

    mutable std::unique_ptr<X11Selection> x11_;
    mutable bool x11Tried_ = false;
};

}  // namespace platform
