// SPDX-License-Identifier: GPL-3.0-or-later
// The German build's new career and new ships: its captions, its word order in the log.
#include "career/frmNewShp1.h"
#include "career/frmNewShp2.h"
#include "career/frmPlyNam.h"
#include "career/log.h"
#include "flight/frmGam.h"
#include "platform/Forms.h"
#include "state/game_date.h"
#include "state/random.h"
#include "state/script.h"
#include "support/fixture.h"
#include "support/menu.h"
#include "text/text.h"

using namespace script;
using platform::Forms;

namespace {

class GermanNewCareerTest : public GameTest {};

TEST_F(GermanNewCareerTest, FirstEntriesAndMessage)
{
    frmPlyNam& d = Forms::get<frmPlyNam>();
    // The dialog is shown first, so its captions are checked as the player sees them.
    d.Show();
    EXPECT_EQ(d.lblDff150.Caption(), "sehr hoch");
    EXPECT_EQ(d.lblDff100.Caption(), "mittel");
    EXPECT_EQ(d.cmdCcl.Caption(), "Abbrechen");
    // Names with umlauts must reach the log unchanged.
    d.txtPlyFamNam.setText("Müller");
    d.txtPlyFstNam.setText("Jörg");
    // Confirming starts the career. The log then holds two entries with the start date, newest
    // first, so leaving Earth comes before taking command.
    d.cmdOK_Click();
    const QString date = "     " + LngDat(StartDate) + "\r\n";
    EXPECT_EQ(LogTxt(), date + "Planet Erde verlassen.\r\n\r\n" + date +
                            "Lieutenant Jörg Müller erhält das Kommando über die SFS Skyliner.\r\n\r\n");
    EXPECT_EQ(Forms::get<frmGam>().lblMsg.Caption(), "„Das Schiff wurde von der Station freigegeben.“");
}

TEST_F(GermanNewCareerTest, NewShipLettersFitTheirWindows)
{
    NewWorld();
    // A fixed seed makes the table of ship names the same on every run.
    Randomize(3);
    // Each of the first 100 names of ShpNamTab is put into the first new-ship letter, and the
    // label must still fit; k names the failing entry.
    for (int k = 0; k < 100; ++k) {   // the longest name of the table too
        frmNewShp1& s = Forms::get<frmNewShp1>();
        s.Label1.setCaption(txt::NewShip1Letter(ShpNamTab[k]));
        EXPECT_TRUE(support::Fits(s.Label1)) << k;
    }
    // The second new-ship window is checked with the captions it has when loaded.
    frmNewShp2& s = Forms::get<frmNewShp2>();
    EXPECT_TRUE(support::Fits(s.Label1));
    EXPECT_TRUE(support::Fits(s.Label2));
}

}  // namespace
