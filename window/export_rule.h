#pragma once

#include <string>

#include "platform/bitmap.h"
#include "platform/label.h"
#include "platform/picture_box.h"
#include "platform/services.h"
#include "window/export_notes.h"

namespace window {

// The rule every export follows: it empties the clipboard, places its own format and puts back
// what the clipboard held in the other one. The held format waits in a hidden control meanwhile.

// Which of the two formats a text export places on the clipboard first.
enum class TextExportOrder { TextFirst, BitmapFirst };

// What the text of a text export is: HTML is also offered as HTML, for editors that take it.
enum class TextKind { Plain, Html };

// Places a text and puts back the image the clipboard held, if any, as it came; keptBitmap is left
// empty, for the image is never decoded into a picture. Says whether the image was lost.
Lost PlaceTextKeepingBitmap(platform::Clipboard& clipboard, platform::PictureBox& keptBitmap,
                            std::string text, TextExportOrder order,
                            TextKind kind = TextKind::Plain);

// Places a bitmap first and puts back the text the clipboard held second, also when that text is
// empty; keptText holds it meanwhile. A text offered only in a format of its own goes back in
// that format instead. Says whether the text was lost.
Lost PlaceBitmapKeepingText(platform::Clipboard& clipboard, platform::Label& keptText,
                            const platform::Bitmap& bitmap);

}  // namespace window
