#include "platform/Cursor.h"

#include <QPixmap>

namespace platform {

QCursor handCursor()
{
    static const QCursor cursor = [] {
        QPixmap hand(":/hand.png");
        return hand.isNull() ? QCursor(Qt::PointingHandCursor) : QCursor(hand, 10, 1);
    }();
    return cursor;
}

} // namespace platform
