// SPDX-License-Identifier: GPL-3.0-or-later
#include "career/new_ship.h"

#include "career/frmNewShp1.h"
#include "career/frmNewShp2.h"
#include "career/log.h"
#include "flight/frmGam.h"
#include "platform/Colors.h"
#include "platform/Forms.h"
#include "state/random.h"
#include "state/rounding.h"
#include "state/script.h"
#include "station/frmFrdOpt.h"
#include "text/text.h"
#include "war/day_turn.h"

namespace script {

using platform::Forms;

void ShwNewShp1() { Forms::get<frmNewShp1>().ShowModal(); }
void ShwNewShp2() { Forms::get<frmNewShp2>().ShowModal(); }

void NewShpDsp()
{
    frmGam& g = Forms::get<frmGam>();
    // Power is set before ShwPow so that the display shows 100.
    EngPow = 100;
    g.ShwPow();
    g.lblShp.setCaption(txt::ShipCaption(ShpNam));
    Ful = 1;
    // The fuel bar is drawn 1000 wide in green for the full tanks, and EndFulWrn ends any fuel
    // warning left from the old ship.
    g.shpFul.setWidth(1000);
    g.shpFul.setFillColor(platform::rgb(0x00FF00));
    g.EndFulWrn();
}

bool NewShpArr()
{
    // The services are hidden only when the station screen is loaded; otherwise there is nothing
    // on screen to hide.
    if (Forms::loaded<frmFrdOpt>()) {
        frmFrdOpt& station = Forms::get<frmFrdOpt>();
        for (platform::Label* service : {&station.cmdTnk, &station.cmdFix, &station.cmdWpn})
            service->setVisible(false);
    }
    // Round(14 * Rnd()) gives 0 to 14 extra days; for example, Rnd() of 0.5 gives 7, so the wait
    // is 22 days.
    const int days = 15 + int(Round(14 * Rnd()));
    // a day that ends the game ends the wait: the game-over screen has taken over
    for (int day = 0; day < days; ++day) {
        DayTrn();
        // Each day is checked right after it runs, and the remaining days, the message and the log
        // entry are skipped.
        if (GamOvrCod != 0) return false;
    }
    ShwMsg(txt::ShipReadyForAction(ShpNam));
    AddLog(txt::TakesCommandLog(RnkNam[Rnk], PlyFstNam, PlyFamNam, ShpNam));
    return true;
}

}  // namespace script
