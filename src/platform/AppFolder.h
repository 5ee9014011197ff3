// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

namespace platform {

// The folder the game writes to: its backup (data/), its score list and its log archive.
// $NEBRAX_HOME when set and not empty; else the program's own folder when a data/ folder lies
// beside the program (the build tree, or a copied game folder); else, for an installed game,
// $XDG_DATA_HOME/nebrax/<program>/ (created on first use), one folder for each program.
QString appFolder();

// A file of the data folder below appFolder(). A picture or sound that is not there comes from
// the installed game's shared, read-only data folder when there is one.
QString dataPath(const QString& fileName);

// A document shipped with the game (the manual): beside the program when it is there, else in
// the installed game's documentation folder.
QString documentPath(const QString& fileName);

} // namespace platform
