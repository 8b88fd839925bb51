#pragma once

#include <string>

#include "platform/bitmap.h"

namespace window {

class hexcol_2;

// Which of the two formats a text export places on the clipboard first.
enum class TextExportOrder { TextFirst, BitmapFirst };

// Places a text on the clipboard and puts back the bitmap it held, if any: the bitmap is kept in
// Picture8 meanwhile, and every other format on the clipboard is dropped.
void TextExport(hexcol_2& window, const std::string& text, TextExportOrder order);

// Places a bitmap on the clipboard, first, and puts back the text it held, second, also when that
// text is empty: the text is kept in Label8 meanwhile, and every other format is dropped.
void BitmapExport(hexcol_2& window, const platform::Bitmap& bitmap);

}  // namespace window
