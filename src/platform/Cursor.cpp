// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Cursor.h"

#include "platform/PictureFile.h"

namespace platform {

QCursor handCursor()
{
    // Built on the first call and kept for the program's life; the hot spot (10, 1) is in the
    // picture's pixels.
    static const QCursor cursor = [] {
        const QPixmap hand = readPicture(QStringLiteral(":/hand.png"));
        // A picture that cannot be read gives a null pixmap, and then the system's pointing hand
        // is used.
        return hand.isNull() ? QCursor(Qt::PointingHandCursor) : QCursor(hand, 10, 1);
    }();
    return cursor;
}

} // namespace platform
