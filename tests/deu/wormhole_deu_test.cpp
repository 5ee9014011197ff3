// SPDX-License-Identifier: GPL-3.0-or-later
// The wormhole jump in the German build: its messages and the generator's states.
#include "flight/frmGam.h"
#include "state/galaxy_map.h"
#include "state/random.h"
#include "support/fixture.h"
#include "support/main_screen.h"

using namespace platform;
using namespace script;

namespace {

class GermanWormhole : public GameTest {};

}  // namespace

TEST_F(GermanWormhole, TheJumpSpeaksGerman)
{
    frmGam& g = support::StartCareer();
    // The generator is fitted and switched on, and ShwWrmPnl shows its panel before a target is
    // picked.
    WrmGen = WrmSts = True;
    g.ShwWrmPnl();
    Amm = 0;
    CrdHovX = 15000, CrdHovY = -8000, ObjHov = NoObj;
    // MapX takes the Y coordinate and MapY the X, the same axis swap as on the main map.
    g.picGalMap_MouseDown(LeftButton, 0, MapX(CrdHovY), MapY(CrdHovX));
    EXPECT_EQ(g.lblWrmSts.Caption(), "Generator einsatzbereit");
    // Three random values are queued for the jump, so its outcome is the same on every run.
    RndFeed({0.5, 0.5, 0.999});
    g.cmdWrm_Click();
    EXPECT_EQ(g.lblMsg.Caption(), "„Wurmloch wurde erzeugt.“");
    EXPECT_EQ(g.lblWrmSts.Caption(), "Generator nicht einsatzbereit\r\nEinstellung notwendig");
    // One wormhole timer tick finishes the jump and writes the arrival message.
    g.tmrWrm_Timer();
    EXPECT_EQ(g.lblMsg.Caption(), "„Wir haben unser Ziel durch das Wurmloch erreicht.“");
    support::Shot(g.grab().toImage(), QStringLiteral("wormhole_done_deu"));
}
