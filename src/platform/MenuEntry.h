// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Menu entries: transparent text labels sized to their text, white, with the game's hand
// pointer. The entry under the mouse turns yellow FFFF00; a screen turns all its entries
// white again when the mouse moves over its bare surface (WhiteEntries).
#include "platform/Fonts.h"

#include <QString>
#include <initializer_list>

namespace platform {

class Label;

void MakeEntry(Label& entry, double left, double top, const QString& caption, double pt = FontL);
void WhiteEntries(std::initializer_list<Label*> entries);

} // namespace platform
