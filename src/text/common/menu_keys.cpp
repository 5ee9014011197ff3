// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/text.h"

namespace txt {

// Entries 0..6 give F1 to F6 and Esc; any other entry gives an empty string.
QString MenuKey(int entry)
{
    static const char* const keys[] = {"F1", "F2", "F3", "F4", "F5", "F6", "Esc"};
    return entry >= 0 && entry < 7 ? QString::fromLatin1(keys[entry]) : QString();
}

}  // namespace txt
