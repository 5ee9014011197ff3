// SPDX-License-Identifier: GPL-3.0-or-later
#include "flight/arrival.h"

#include "career/game_over.h"
#include "career/log.h"
#include "combat/encounters.h"
#include "platform/AppFolder.h"
#include "platform/Forms.h"
#include "platform/sound.h"
#include "state/script.h"
#include "station/frmFrdOpt.h"
#include "station/station_rules.h"
#include "text/text.h"

namespace script {

void ArrObj()
{
    ArrFlg = False;
    if (ObjCtl[ObjCur] != txt::Torvans()) {
        DckSta();
        return;
    }
    ShwEnmOpt();
}

void DckSta()
{
    const bool victory = sound::Built() && sound::MusFil() == platform::dataPath(QStringLiteral("victory.mp3"));
    if (!victory) PlyMus(QStringLiteral("station"));
    AddLog(txt::StayOn(ObjKnd[ObjCur], ObjNam[ObjCur]));
    frmFrdOpt& sta = platform::Forms::get<frmFrdOpt>();
    // a day of a new ship's voyage, in the reviews of the station's load, can end the career
    if (GamOvrCod != 0 || !platform::Forms::loaded<frmFrdOpt>()) return;
    sta.ShwArr(ObjCur);
    const int16_t end = CarEnd(ObjCur);
    if (end != 0) {
        if (end == 13) Rnk = 8;
        EndGam(end);
        platform::Forms::unload<frmFrdOpt>();
        return;
    }
    sta.ShowModal();
}

}  // namespace script
