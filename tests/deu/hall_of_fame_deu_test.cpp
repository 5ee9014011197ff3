// SPDX-License-Identifier: GPL-3.0-or-later
// The hall of fame in German.
#include "platform/Forms.h"
#include "shell/frmHof.h"
#include "shell/frmMnu.h"
#include "support/fixture.h"
#include "support/hall_of_fame.h"
#include "support/main_screen.h"

using namespace platform;
using support::Career;
using support::ScoreLine;

class GermanHallOfFameTest : public GameTest {};

TEST_F(GermanHallOfFameTest, EntryWindowAndEndsSpeakGermanAndFit)
{
    frmMnu& m = Forms::get<frmMnu>();
    EXPECT_EQ(m.cmdHof.Caption(), "Ruhmeshalle");
    EXPECT_EQ(m.lblF6.Caption(), "F6");
    {
        // No score file has been written yet, so the window shows the label saying no career has
        // ended, and that label is visible.
        frmHof& hof = Forms::get<frmHof>();
        EXPECT_EQ(hof.Label1.Caption(), "Ruhmeshalle");
        EXPECT_EQ(hof.lblNon.Caption(), "Noch keine Laufbahn beendet.");
        EXPECT_TRUE(hof.lblNon.Visible());
        hof.Unload();
    }
    // A line for a career scoring 4000 has its score changed to 9000 after it is built. Written
    // twice beside one unchanged career, it leaves one career in the list and two altered lines
    // reported as hidden.
    QByteArray altered = ScoreLine(Career(4000, "Cheat"));
    altered.replace(",4000,", ",9000,");
    support::WriteScores(appDir(), ScoreLine(Career(5000, "Braun", 5, 17, "Jay")) + altered + altered);
    frmHof& hof = Forms::get<frmHof>();
    hof.Show();
    // The row shows the rank, an initial and the family name, and the nickname is put in German
    // quotation marks.
    EXPECT_EQ(hof.rows[0].lblCmd->Caption(), "Lt. Colonel J. Braun");
    EXPECT_EQ(hof.rows[0].lblNik->Caption(), QString::fromUtf8("„Jay“"));
    EXPECT_EQ(hof.rows[0].lblEnd->Caption(), QString::fromUtf8("Schiff zerstört"));
    // The summary counts only the one unaltered career and names its rank as the highest.
    EXPECT_EQ(hof.lblCar.Caption(), QString::fromUtf8("Laufbahnen in der Liste: 1 – höchster Dienstgrad: Lt. Colonel"));
    EXPECT_EQ(hof.lblAlt.Caption(), QString::fromUtf8("2 veränderte Zeilen nicht angezeigt"));
    support::Shot(hof.grab().toImage(), "frmHof-deu");
    hof.Unload();

    support::ExpectHallOfFameFits(appDir(), "frmHof-full-deu");
}
