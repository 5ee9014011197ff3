// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading a picture file or resource by its name's ending (".png", ".jpg"): only the reader
// for that kind is loaded, not every picture reader Qt has (which costs the start its time).
#include <QPixmap>
#include <QString>

namespace platform {

// The picture, or a null one when it cannot be read; a picture whose content is of another
// kind than its name says is still read.
QPixmap readPicture(const QString& path);

} // namespace platform
