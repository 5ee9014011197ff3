// SPDX-License-Identifier: GPL-3.0-or-later
#include "flight/sensors.h"

#include "career/log.h"
#include "combat/encounters.h"
#include "flight/frmGam.h"
#include "flight/propulsion.h"
#include "platform/Forms.h"
#include "state/markers.h"
#include "state/random.h"
#include "state/script.h"
#include "war/sector_strength.h"
#include "text/text.h"

#include <cmath>

namespace script {

// The result is not clamped: 10 ships and a ScnRng of 1000 give about 0.209, and a value above 1
// makes contact certain.
double CntChn()
{
    const double ships = TvnStr(Sek{.row = SekX, .col = SekY});
    return ships * 4 / 3 * std::pow(double(ScnRng), 3) * 3.1415927 / 2e11;
}

void ScnSek()
{
    // A negative sector index means the ship is outside the grid.
    if (SekX < 0 || SekY < 0) return;
    const double p = CntChn();
    const double r = Rnd();
    // A contact needs both the random draw below p and some ammunition left.
    if (!(r < p && Amm > 0)) return;
    ShwShpFnd();
    DscRng();
}

void DscRng()
{
    for (int i = 0; i < ObjCnt; ++i) {
        // Objects whose marker is already visible were found before and are skipped.
        if (MrkVis(i)) continue;
        const double dx = double(CrdPosX) - ObjX[i], dy = double(CrdPosY) - ObjY[i];
        // The negated test also skips a distance that is not a number.
        if (!(std::sqrt(dx * dx + dy * dy) < ScnRng)) continue;
        const bool planet = ObjKnd[i] == txt::Planet();
        ShwMrk(i);
        ShwMsg(planet ? txt::EnemyPlanetDetected() : txt::EnemyStationDetected());
        AddLog(planet ? txt::EnemyPlanetLog() : txt::EnemyStationLog());
        frmGam& g = platform::Forms::get<frmGam>();
        g.ClrCrs();
        g.NoCrsDsp();   // the course itself stays: CrdSetX, CrdSetY, Dst, ObjCur
        ShwEng();
    }
}

}  // namespace script
