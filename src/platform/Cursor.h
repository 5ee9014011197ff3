// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QCursor>

namespace platform {

// The game's hand pointer for everything clickable (":/hand.png", hot spot at the finger tip);
// the system's pointing hand while that picture is not built in.
QCursor handCursor();

} // namespace platform
