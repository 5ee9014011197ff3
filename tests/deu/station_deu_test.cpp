// SPDX-License-Identifier: GPL-3.0-or-later
// The station screen in the German build.
#include "career/log.h"
#include "flight/frmGam.h"
#include "platform/Colors.h"
#include "support/fixture.h"
#include "support/station.h"
#include "support/keys.h"

using namespace platform;
using namespace script;

namespace {

class GermanStation : public GameTest {};

}  // namespace

TEST_F(GermanStation, EntriesMessagesAndLogInGerman)
{
    frmGam& g = support::StartCareer();
    // Half a tank and a hull at 60 that is repairable to 90: F2 repairs it, so the message reports
    // 90 percent.
    Ful = 0.5f;
    Str = 60;
    StrRep = 90;
    // Alpha's defense value of 600 is what the information text reports as strong defense.
    ObjDef[0] = 600;   // Alpha
    support::Dock(0, [&](frmFrdOpt& s) {
        EXPECT_EQ(s.lblObjNam.Caption(), "Raumstation Alpha");
        // The name band takes the human side's color.
        EXPECT_EQ(s.lblObjNam.BackColor(), rgb(0x0000FF)) << "the humans are the Menschen here";
        EXPECT_EQ(s.cmdLve.Caption(), "Esc - Alpha verlassen");
        EXPECT_EQ(s.cmdTnk.Caption(), "F1 - Treibstofftanks auffüllen");
        EXPECT_EQ(s.cmdDefTak.Caption(), "F5 - Verteidigungssysteme mitnehmen");
        // At this station the weapons entry is hidden and the entry for taking defense systems is
        // shown.
        EXPECT_TRUE(s.cmdWpn.Visible() == false && s.cmdDefTak.Visible());
        EXPECT_TRUE(s.lblInf.Caption().endsWith("\r\nStarke Verteidigung")) << s.lblInf.Caption().toStdString();
        sendKeyToActive(vk::F2);
        EXPECT_EQ(g.lblMsg.Caption(),
                  "„Die Reparatur ist beendet. Die Struktur des Schiffes ist jetzt zu 90 Prozent intakt.“");
    });
    // Once the callback returns the ship is released. The log holds both the stay and the
    // departure.
    EXPECT_EQ(g.lblMsg.Caption(), "„Das Schiff wurde von der Station freigegeben.“");
    EXPECT_TRUE(LogTxt().contains("Raumstation Alpha verlassen."));
    EXPECT_TRUE(LogTxt().contains("Aufenthalt auf Raumstation Alpha."));
}
