// SPDX-License-Identifier: GPL-3.0-or-later
// frmFrdOpt: the services. Each plays "click", shows its message and lets the war go on for
// the days it takes; a day that ends the game closes the screen, and the service stops there.
#include "station/frmFrdOpt.h"

#include "backup/save_game.h"
#include "career/frmLog.h"
#include "career/frmQut.h"
#include "career/frmSts.h"
#include "career/log.h"
#include "flight/frmGam.h"
#include "platform/Colors.h"
#include "platform/Forms.h"
#include "platform/sound.h"
#include "state/random.h"
#include "state/script.h"
#include "station/object_info.h"
#include "station/repair.h"
#include "station/station_rules.h"
#include "text/text.h"
#include "war/day_turn.h"

#include <QPointer>

using namespace platform;
using namespace script;

namespace {

// An impossible repair always gets the impossibility text, whoever repairs.
QString RepairMessage(const Repair& rep)
{
    if (!rep.able) return txt::RepairImpossible();
    // Repairer::Torvans breaks out of the switch and takes the Torvan text after it.
    switch (rep.by) {
    case Repairer::Humans: return txt::RepairedByHumans(rep.percent);
    case Repairer::Apaars: return txt::RepairedByApaars(rep.percent);
    case Repairer::Torvans: break;
    }
    return txt::RepairedByTorvans(rep.percent);
}

// The main screen's fuel display back to a full tank, without a warning.
void ShwFulTnk()
{
    // A width of 1000 draws the fuel bar at full length.
    frmGam& g = Forms::get<frmGam>();
    g.shpFul.setWidth(1000);
    g.shpFul.setFillColor(rgb(0x00FF00));
    g.EndFulWrn();
    // After refuelling, the engine status shows no propulsion and no course, in red.
    g.lblEngSts.setCaption(frmGam::TwoLines(txt::PropulsionNotAvailable(), txt::NoCourseSet()));
    g.lblEngSts.setForeColor(rgb(0xFF0000));
}

}  // namespace

bool frmFrdOpt::PasDay(int days)
{
    // DayTrn may end the game and delete this form; the QPointer turns null then, so it is checked
    // before this is touched again.
    QPointer<frmFrdOpt> alive(this);
    for (int day = 0; day < days; ++day) {
        DayTrn();
        // Stops at once, without the refresh, when the form is gone or unloaded.
        if (!alive || Unloaded()) return false;
    }
    // Also runs for days = 0, so a repair that gained nothing still refreshes the block and the
    // F5/F6 offers.
    ShwObjInf(ObjCur);
    return true;
}

void frmFrdOpt::cmdTnk_Click()
{
    PlySnd(QStringLiteral("click"));
    ShwMsg(txt::TanksRefilled());
    FilTnk();
    ShwFulTnk();
    cmdTnk.setVisible(false);
    PasDay(1);
}

void frmFrdOpt::cmdFix_Click()
{
    PlySnd(QStringLiteral("click"));
    double r = 0;
    // A draw is made only where chance decides; for the humans' own objects r stays 0.
    if (FixRnd(ObjCur)) {
        RandomizeNow();
        r = Rnd();
    }
    const Repair rep = FixShp(ObjCur, r);
    ShwMsg(RepairMessage(rep));
    cmdFix.setVisible(false);
    // The stay follows the gain: gaining half of StrMax gives CLng(15) + 1 = 16 days; no gain
    // gives 0 days.
    PasDay(FixDay(rep.gain));
}

void frmFrdOpt::cmdWpn_Click()
{
    PlySnd(QStringLiteral("click"));
    ShwMsg(txt::WeaponsReloaded());
    LodWpn();
    cmdWpn.setVisible(false);
    PasDay(1);
}

void frmFrdOpt::cmdWrmAdj_Click()
{
    PlySnd(QStringLiteral("click"));
    ShwMsg(txt::GeneratorAdjusted());
    AdjWrm();
    Forms::get<frmGam>().lblWrmSts.setCaption(frmGam::TwoLines(txt::GeneratorNotAvailable(), txt::NoCourseSet()));
    cmdWrmAdj.setVisible(false);
    PasDay(1);
}

void frmFrdOpt::cmdDefTak_Click()
{
    PlySnd(QStringLiteral("click"));
    TakDef(ObjCur);
    ShwMsg(txt::DefenseTaken());
    // If the game ended during the day the screen may be gone, so cmdDefTak must not be touched.
    if (!PasDay(1)) return;
    if (!KepDefTak(ObjCur)) cmdDefTak.setVisible(false);
}

void frmFrdOpt::cmdDefIns_Click()
{
    PlySnd(QStringLiteral("click"));
    InsDef(ObjCur);
    ShwMsg(txt::DefenseInstalled());
    // Same guard as for F5: no entry is touched after a day that ended the game.
    if (!PasDay(1)) return;
    if (!OfrDefIns(ObjCur)) cmdDefIns.setVisible(false);
}

void frmFrdOpt::cmdSts_Click()
{
    PlySnd(QStringLiteral("open"));
    Forms::get<frmSts>().ShowModal();
}

void frmFrdOpt::cmdLog_Click()
{
    PlySnd(QStringLiteral("open"));
    Forms::get<frmLog>().ShowModal();
}

void frmFrdOpt::cmdQut_Click()
{
    PlySnd(QStringLiteral("click"));
    Forms::get<frmQut>().ShowModal();
}

void frmFrdOpt::cmdLve_Click()
{
    PlySnd(QStringLiteral("click"));
    PlyMus(QStringLiteral("space"));
    // The screen is unloaded before the message and log entry; the game is saved only while
    // GamOvrCod is 0.
    Unload();
    ShwMsg(txt::ShipReleased());
    AddLog(txt::LeftObject(ObjKnd[ObjCur], ObjNam[ObjCur]));
    if (GamOvrCod == 0) SavGam();
}
