#include "window/hexcol_2.h"

namespace window {

void hexcol_2::Command8_Click() {}

void hexcol_2::Command9_Click() {}

void hexcol_2::Command14_Click() {}

void hexcol_2::Command15_Click() {}

}  // namespace window
