#pragma once

#include "platform/label.h"
#include "platform/picture_box.h"

namespace window {

// A drag flag is set when its caption, read as a number, is 1.
bool IsSet(const platform::Label& flag);

// Reads the source at (x, y) and makes it the swatch's colour. A read that yields no colour
// (outside the picture during a drag) changes nothing and says nothing; false then.
bool PickInto(platform::PictureBox& swatch, const platform::PictureBox& source, double x, double y);

// Reads the source once more and writes its raw hex into the trigger of the hex display.
void WriteRawHex(platform::Label& trigger, const platform::PictureBox& source, double x, double y);

}  // namespace window
