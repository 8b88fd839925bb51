#include "window/hexcol_2.h"

namespace window {

void hexcol_2::Command16_Click() {}

void hexcol_2::Command21_Click() {}

void hexcol_2::Command22_Click() {}

}  // namespace window
