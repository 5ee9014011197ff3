// SPDX-License-Identifier: GPL-3.0-or-later
#include "station/object_info.h"

#include "platform/Forms.h"
#include "state/number_format.h"
#include "state/script.h"
#include "station/frmFrdOpt.h"
#include "station/station_rules.h"
#include "text/text.h"

#include <algorithm>

namespace script {

QString ObjInfTxt(int index)
{
    static const QString crlf = QStringLiteral("\r\n");
    // A band of −1 leaves the defense word empty.
    const int band = DefBnd(index);
    // SekX and SekY are joined with no separator: sector 3, 7 reads "37".
    QString text = txt::SpaceSector() + QString::number(SekX) + QString::number(SekY) + crlf +
                   txt::Coordinates(Fmt1(CrdPosX), Fmt1(CrdPosY)) + crlf +
                   txt::DefenseLine(band < 0 ? QString() : txt::DefenseWord(band));
    // The resources line appears only above level 0, with the level capped at 5 for the word.
    if (ObjRes[index] > 0) text += crlf + txt::ResourcesLine(txt::ResourcesWord(std::min(ObjRes[index], 5)));
    return text;
}

void ShwObjInf(int16_t index)
{
    // Returns early when the station screen is not loaded, so callers elsewhere are harmless.
    if (!platform::Forms::loaded<frmFrdOpt>()) return;
    frmFrdOpt& sta = platform::Forms::get<frmFrdOpt>();
    sta.ShwInf(ObjInfTxt(index));
    // Only switches entries on, leaving any already visible as they are.
    if (OfrDefIns(index)) sta.cmdDefIns.setVisible(true);
    if (OfrDefTak(index)) sta.cmdDefTak.setVisible(true);
}

}  // namespace script
