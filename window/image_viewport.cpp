#include "window/hexcol_2.h"

namespace window {

void hexcol_2::Command3_Click() {}

void hexcol_2::Command5_Click() {}

void hexcol_2::HScroll1_Change() {}

void hexcol_2::HScroll1_Scroll() {}

void hexcol_2::VScroll1_Change() {}

void hexcol_2::VScroll1_Scroll() {}

}  // namespace window
