// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every rounding in the game sends halves to the even neighbour (4.5 -> 4, 7.5 -> 8, -0.5 -> 0).
#include <cstdint>

namespace script {

double Round(double v);
double Round(double v, int decimals);
int16_t CInt(double v);   // rounds as Round, saturates at the Int16 range
int32_t CLng(double v);   // rounds as Round, saturates at the Int32 range

// Adds to an Int16 counter without wrapping past 32767 (nor below -32768).
int16_t AddSat(int16_t counter, int delta);

}  // namespace script
