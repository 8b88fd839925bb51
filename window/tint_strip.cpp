#include "window/hexcol_2.h"

namespace window {

void hexcol_2::Command2_Click() {}

}  // namespace window
