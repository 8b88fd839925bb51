#include "window/hexcol_2.h"

namespace window {

void hexcol_2::Picture1_MouseDown(int, int, double, double) {}

void hexcol_2::Picture1_MouseMove(int, int, double, double) {}

void hexcol_2::Picture1_MouseUp(int, int, double, double) {}

void hexcol_2::Picture2_MouseDown(int, int, double, double) {}

void hexcol_2::Picture2_MouseMove(int, int, double, double) {}

void hexcol_2::Picture2_MouseUp(int, int, double, double) {}

void hexcol_2::Picture12_MouseDown(int, int, double, double) {}

void hexcol_2::Picture12_MouseMove(int, int, double, double) {}

void hexcol_2::Picture12_MouseUp(int, int, double, double) {}

void hexcol_2::Picture5_MouseDown(int, int, double, double) {}

void hexcol_2::Picture5_MouseMove(int, int, double, double) {}

void hexcol_2::Picture5_MouseUp(int, int, double, double) {}

void hexcol_2::Picture3_Click() {}

void hexcol_2::Picture10_Click() {}

void hexcol_2::Picture11_Click() {}

}  // namespace window
