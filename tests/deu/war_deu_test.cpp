// SPDX-License-Identifier: GPL-3.0-or-later
// The war and the flight in the German build: news, messages and the warning in German.
#include <QTimer>

#include "career/frmWrn.h"
#include "career/log.h"
#include "flight/frmGam.h"
#include "platform/Forms.h"
#include "state/random.h"
#include "support/fixture.h"
#include "support/main_screen.h"
#include "support/war_setup.h"
#include "war/conquest.h"
#include "war/day_turn.h"
#include "war/sector_strength.h"

using namespace platform;
using namespace script;

namespace {

class GermanWar : public GameTest {};

}  // namespace

TEST_F(GermanWar, NewsAndFlightMessages)
{
    frmGam& g = support::StartCareer();
    // FindNext(30) picks the sector DscObj then reports. Row and column are joined without a
    // separator, so row 7 and column 4 read "74".
    const Sek s = FindNext(30);
    DscObj();
    EXPECT_EQ(g.lblNws.Caption(), QString("Feindliches Objekt in Raumsektor %1%2 entdeckt.").arg(s.row).arg(s.col));
    // The news goes to lblNws, while the message line only announces that news has arrived.
    EXPECT_EQ(g.lblMsg.Caption(), "„Wir haben eine Nachricht erhalten.“");

    // AttackAlphaNext prepares the next AttObj so that it hits Alpha, and the news names the
    // attacker first.
    AttackAlphaNext();
    AttObj();
    EXPECT_EQ(g.lblNws.Caption(), "Zuzuzu auf Raumstation Alpha.");
    // With Apa'ar's defense lowered to 50, CnqObj hands the planet to the Torvans. The news uses
    // the typographic apostrophe, and ObjCtl changes along with it.
    ObjDef[1] = 50;   // Apa'ar, the Apa'ars' home planet
    CnqObj(1, Sek{.row = 6, .col = 7});
    EXPECT_EQ(g.lblNws.Caption(), "Torvans erobern Planet Apa’ar.");
    EXPECT_EQ(ObjCtl[1], "Torvans");

    // out of fuel on the way
    CrdHovX = 20000, CrdHovY = 0, ObjHov = NoObj;
    // With the hovered point 20000 away and no hovered object, the press sets a course to that
    // point, and cmdEng_Click starts the drive.
    g.picGalMap_MouseDown(1, 0, 0, 0);
    g.cmdEng_Click();
    EXPECT_EQ(g.lblMsg.Caption(), "„Überlichtgeschwindigkeitsantrieb wurde aktiviert.“");
    // With only 0.01 fuel left, a single timer tick runs the tank dry, which writes the message,
    // the log entry and the two-line drive status.
    Ful = 0.01f;
    g.tmrFly_Timer();
    EXPECT_EQ(g.lblMsg.Caption(), "„Uns ist der Treibstoff ausgegangen!“");
    EXPECT_TRUE(LogTxt().contains("Treibstoff ausgegangen."));
    EXPECT_EQ(g.lblEngSts.Caption(), "Antrieb nicht einsatzbereit\r\nTreibstofftanks leer");
}

TEST_F(GermanWar, TheWarningSpeaksGerman)
{
    support::StartCareer();
    // 547 days without a fight make the day turn open the warning.
    DayNoFgt = 547;
    QString speech;
    QTimer probe;
    probe.setSingleShot(true);
    // The zero-interval single-shot timer fires inside the modal warning's event loop. It copies
    // the speech and clicks OK so that DayTrn can return; if another form is active, speech stays
    // empty and the checks fail.
    QObject::connect(&probe, &QTimer::timeout, [&] {
        if (auto* w = dynamic_cast<frmWrn*>(Forms::active())) {
            speech = w->lblWrn.Caption();
            w->cmdOK_Click();
        }
    });
    probe.start(0);
    DayTrn();
    EXPECT_TRUE(speech.startsWith("„Ich hoffe, Sie haben unser Gespräch vor sechs Monaten")) << speech.toStdString();
    EXPECT_TRUE(speech.endsWith("“"));
}
