#include "engine/colour.h"
#include "window/hexcol_2.h"

namespace window {

// The display follows the picked colour itself, not the trigger caption that ran it.
void hexcol_2::Label1_Change() { Label6.setCaption(engine::ToHexText(Picture3.backColor())); }

}  // namespace window
