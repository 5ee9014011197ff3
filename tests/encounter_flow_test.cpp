// SPDX-License-Identifier: GPL-3.0-or-later
// A whole encounter as the player meets it, on the real screens: a sensor contact with a
// Torvan vessel and the battle that destroys it, then the arrival at a Torvan planet, the
// battle that breaks its defense, the capture and the station screen of the captured planet.
#include <QTest>
#include <QTimer>

#include "career/log.h"
#include "combat/frmBat.h"
#include "combat/frmEnmOpt.h"
#include "combat/frmEnt.h"
#include "combat/frmShpFnd.h"
#include "flight/arrival.h"
#include "flight/frmGam.h"
#include "flight/sensors.h"
#include "platform/Backdrop.h"
#include "platform/Forms.h"
#include "platform/KeyCodes.h"
#include "platform/sound.h"
#include "state/random.h"
#include "state/sector.h"
#include "station/frmFrdOpt.h"
#include "support/combat.h"
#include "support/fixture.h"
#include "support/main_screen.h"
#include "support/station.h"
#include "support/keys.h"

using namespace platform;
using namespace script;
using support::Inside;

namespace {

class EncounterFlow : public GameTest {};

template <class F>
F* Active()
{
    return Forms::loaded<F>() && Forms::active() == &Forms::get<F>() ? &Forms::get<F>() : nullptr;
}

}  // namespace

TEST_F(EncounterFlow, FromASensorContactToTheCapturedPlanetsStation)
{
    frmGam& g = support::StartCareer();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&backdrop()));
    MusOn = SndOn = True;
    CapCnt = 1;   // the crew has tried once before

    // ---- a Torvan vessel met in sector 74 ----
    CrdPosX = 1000, CrdPosY = 1000;
    SetShpSek();
    SekTvn[SekY][SekX] = FltTvn0;
    bool alert = false, vesselBattle = false;
    Inside([&] {
        alert = Active<frmShpFnd>() != nullptr;
        Inside([&] {
            frmBat* b = Active<frmBat>();
            vesselBattle = b && b->lblObj.Caption() == "Torvan vessel";
            if (!b) return;
            support::MoveShipTo(*b, 4);
            support::BeatOpponent(*b);
        });
        sendKeyToActive(vk::Y);
    });
    RndFeed({0.0});
    ScnSek();
    EXPECT_TRUE(alert);
    EXPECT_TRUE(vesselBattle);
    EXPECT_EQ(ShpAtt, 1);
    EXPECT_EQ(ShpDes, 1);
    EXPECT_FALSE(Forms::loaded<frmBat>());
    EXPECT_EQ(g.lblMsg.Caption(), "“The enemy vessel has been destroyed!”");

    // ---- arrived at Joyet, a Torvan planet with a worn defense ----
    const int16_t joyet = support::TvnPlanet;
    ObjDef[joyet] = 60;
    support::ShipAt(joyet);
    bool options = false, objectBattle = false, capture = false, station = false;
    QString report, band, music;
    Inside([&] {
        options = Active<frmEnmOpt>() != nullptr;
        Inside([&] {
            frmBat* b = Active<frmBat>();
            objectBattle = b && b->lblObj.Caption() == "Planet Joyet";
            if (!b) return;
            Inside([&] {
                frmEnt* e = Active<frmEnt>();
                capture = e != nullptr;
                if (!e) return;
                sendKeyToActive(vk::Return);   // nothing before the word of the boarding party
                RndFeed({0.0});
                e->tmrEnt_Timer();
                report = e->Label1.Caption();
                Inside([&] {
                    frmFrdOpt* s = Active<frmFrdOpt>();
                    station = s != nullptr;
                    if (s) band = s->lblObjNam.Caption();
                    music = sound::MusFil();
                    sendKeyToActive(vk::Esc);   // leave the station
                });
                sendKeyToActive(vk::Return);
            });
            support::MoveShipTo(*b, 4);
            support::BeatOpponent(*b);
        });
        sendKeyToActive(vk::Return);
    });
    ArrObj();
    EXPECT_TRUE(options);
    EXPECT_TRUE(objectBattle);
    EXPECT_TRUE(capture);
    EXPECT_EQ(report, "Success! Your men were able to defeat the Torvans. Planet Joyet is now under control of "
                      "the Humans !");
    EXPECT_TRUE(station) << "the captured planet's station screen";
    EXPECT_TRUE(band.contains("Joyet"));
    EXPECT_TRUE(music.endsWith("/victory.mp3")) << "the station music does not cut the victory";
    EXPECT_EQ(ObjCtl[joyet], "Humans");
    EXPECT_EQ(CapCnt, 3);
    EXPECT_EQ(ShpAtt, 1) << "an object is no vessel";
    EXPECT_FALSE(Forms::loaded<frmBat>() || Forms::loaded<frmEnt>() || Forms::loaded<frmFrdOpt>());

    // the story in the log, newest first
    const QString log = LogTxt();
    const QStringList order = {"Left Planet Joyet.", "Stay on Planet Joyet.",
                               "Arrived at Planet Joyet, attacked, and captured.", "Destroyed enemy vessel."};
    qsizetype at = -1;
    for (const QString& entry : order) {
        const qsizetype next = log.indexOf(entry);
        EXPECT_GT(next, at) << entry.toStdString();
        at = next;
    }
}
