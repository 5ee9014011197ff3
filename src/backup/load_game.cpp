// SPDX-License-Identifier: GPL-3.0-or-later
#include "backup/load_game.h"

#include "backup/backup_files.h"
#include "backup/backup_format.h"
#include "backup/checksum.h"
#include "platform/Shape.h"
#include "state/script.h"

namespace script {

bool LodBak(QString& logText)
{
    // A new world comes first, so objects and markers exist before PrsGam overwrites the
    // variables.
    IniWld();
    QByteArray gam;
    int16_t vis[46] = {};
    float stored = 0;
    if (!RdBak(gam, logText) || !PrsGam(gam, vis, stored)) return false;
    // Visibility is set before the checksum test; a slot whose object has no shape is skipped.
    for (int k = 0; k < 46; ++k)
        if (ObjShp[RndObj[k]]) ObjShp[RndObj[k]]->setVisible(vis[k] != 0);
    // An exact float comparison, since the stored checksum was written with nine digits.
    return ChkSum(logText.size()) == stored;
}

}  // namespace script
