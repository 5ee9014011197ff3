// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/MenuEntry.h"

#include "platform/Colors.h"
#include "platform/Label.h"

namespace platform {

void MakeEntry(Label& entry, double left, double top, const QString& caption, double pt)
{
    // The font is set first, so the sizes worked out by setAutoSize and setCaption use the entry's
    // own font.
    entry.setFont(gameFont(pt));
    entry.setBackStyleTransparent(true);
    entry.setForeColor(Qt::white);
    entry.setAutoSize(true);
    entry.setPosition(left, top);
    entry.setCaption(caption);
    entry.setHand(true);
    // The handler holds a reference to the entry, so the entry must outlive its own handler. The
    // yellow stays until WhiteEntries resets it.
    entry.onMouseMove = [&entry](int, int, double, double) { entry.setForeColor(rgb(0xFFFF00)); };
}

void WhiteEntries(std::initializer_list<Label*> entries)
{
    for (Label* entry : entries) entry->setForeColor(Qt::white);
}

} // namespace platform
