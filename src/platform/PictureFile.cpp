// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/PictureFile.h"

#include <QFileInfo>
#include <QImageReader>

namespace platform {

QPixmap readPicture(const QString& path)
{
    // The reader is bound to the format named by the path's ending.
    QImageReader reader(path, QFileInfo(path).suffix().toLatin1());
    // Only that one reader is tried, never a search through every installed format.
    reader.setAutoDetectImageFormat(false);
    const QImage image = reader.read();
    if (!image.isNull()) return QPixmap::fromImage(image);
    // When that reader fails, for example because the content is of another kind, QPixmap finds
    // the format from the content itself.
    return QPixmap(path);
}

} // namespace platform
