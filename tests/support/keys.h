// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Press and release a key (classic code, shift mask) on whichever screen is active at that
// moment, on its focused control. support::postKeyToActive does it from the event loop after
// delayMs (0: at the next turn of the loop), so it can answer a modal screen that a handler
// is about to open; keys for screens opened one after another need growing delays.

namespace support {

void sendKeyToActive(int keyCode, int shift = 0);
void postKeyToActive(int keyCode, int shift = 0, int delayMs = 0);

}  // namespace support

using support::postKeyToActive;
using support::sendKeyToActive;
