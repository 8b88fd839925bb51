#include "window/hexcol_2.h"

namespace window {

void hexcol_2::Combo1_Click() {}

void hexcol_2::Combo2_Click() {}

void hexcol_2::Command6_Click() {}

void hexcol_2::Command7_Click() {}

void hexcol_2::Command10_Click() {}

void hexcol_2::Command11_Click() {}

void hexcol_2::Command12_Click() {}

void hexcol_2::Command19_Click() {}

void hexcol_2::Command20_Click() {}

void hexcol_2::VScroll3_Change() {}

void hexcol_2::VScroll3_Scroll() {}

}  // namespace window
