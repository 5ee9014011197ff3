// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The screens take over what the rules show (state/display.h): once, before the first screen.

namespace script {

void ConnectScreens();

}  // namespace script
