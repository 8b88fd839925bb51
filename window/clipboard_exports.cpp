#include "window/hexcol_2.h"

namespace window {

void hexcol_2::Command1_Click() {}

void hexcol_2::Command4_Click() {}

void hexcol_2::Command17_Click() {}

}  // namespace window
