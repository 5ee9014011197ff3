// SPDX-License-Identifier: GPL-3.0-or-later
// The encounter dialogs: the enemy ship alert and the enemy object options, their texts,
// keys and courage changes, and the way into the battle.
#include <QTest>
#include <QTimer>

#include "career/log.h"
#include "combat/alert.h"
#include "combat/encounter_rules.h"
#include "combat/encounters.h"
#include "combat/frmBat.h"
#include "combat/frmEnmOpt.h"
#include "combat/frmShpFnd.h"
#include "flight/frmGam.h"
#include "platform/Backdrop.h"
#include "platform/Colors.h"
#include "platform/Forms.h"
#include "platform/KeyCodes.h"
#include "platform/sound.h"
#include "state/game_date.h"
#include "state/random.h"
#include "support/combat.h"
#include "support/fixture.h"
#include "support/label_fit.h"
#include "support/main_screen.h"
#include "support/keys.h"

using namespace platform;
using namespace script;
using support::Inside;
using support::TvnPlanet;

namespace {

// Each test starts from a running career. The backdrop must be the active window so that keys sent
// to the active form reach the dialogs, and sound and music are on so their file names can be
// checked.
class Encounter : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        support::StartCareer();
        // If the backdrop never becomes active, the ASSERT ends SetUp and the test body does not
        // run.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&backdrop()));
        MusOn = SndOn = True;
    }
};

// Answers the battle that is about to open by escaping from it (an undamaged ship always
// escapes); `seen` runs first, inside the battle.
template <class F>
void EscapeBattle(F seen)
{
    // `seen` runs while the battle form is up, before the escape closes it, so anything read there
    // is the battle's state.
    Inside([seen] {
        seen();
        // The escape's roll is queued before Esc, which makes it certain.
        RndFeed({0.0});
        sendKeyToActive(vk::Esc);
    });
}

}  // namespace

// ---- the rules ----

TEST_F(Encounter, CourageOfAttackingAndDeclining)
{
    // At 20 rounds Rep stays 3 either way. At 21 an attack adds 1 at full hull (3 → 4), 1.25 at
    // half hull (→ 4.25), and is capped at 25 (24.5 and 24 both → 25). Declining costs 2 ×
    // (Str/100)²: nothing at hull 25, 2 × 0.26² at 26, and 2 at full hull (3 → 1).
    const struct { int16_t amm; float str, rep; bool attack; float after; } cases[] = {
        {20, 100, 3, true, 3},       {21, 100, 3, true, 4},     {21, 50, 3, true, 4.25f},
        {21, 100, 24.5f, true, 25},  {21, 0.1f, 24, true, 25},  {20, 100, 3, false, 3},
        {21, 25, 3, false, 3},       {21, 26, 3, false, 3 - 2 * 0.26f * 0.26f},
        {21, 100, 3, false, 1}};
    for (const auto& c : cases) {
        Amm = c.amm, Str = c.str, StrMax = 100, Rep = c.rep;
        // The flag picks the rule under test, and StrMax stays 100 so that Str reads as a
        // percentage.
        c.attack ? AttRep() : DclRep();
        EXPECT_FLOAT_EQ(Rep, c.after) << (c.attack ? "attack" : "decline") << " with " << c.amm
                                      << " rounds at hull " << c.str;
    }
}

TEST_F(Encounter, AVesselsStructureWidensWithTheWar)
{
    // The random value spreads the structure over a range that starts at 50. That range is 100
    // wide on day 0 (up to 150) and 110 wide on day 1630 (up to 160). Difficulty scales the
    // result, so r 0.5 on day 1630 at 1.5 gives (0.5 × 110 + 50) × 1.5 = 157.5, and at 0.5 the
    // day-0 top is 75.
    const struct { int32_t days; float dff; double r; float str; } cases[] = {
        {0, 1, 0.0, 50}, {0, 1, 0.9999999, 150}, {1630, 1, 0.0, 50}, {1630, 1, 0.9999999, 160},
        {1630, 1.5f, 0.5, (0.5f * 110 + 50) * 1.5f}, {0, 0.5f, 0.9999999, 75}};
    for (const auto& c : cases) {
        GamDat = StartDate + c.days, Dff = c.dff;
        // 0.9999999 stands for the largest value just below 1, giving the top of the range.
        RndFeed({c.r});
        EXPECT_NEAR(VslStr(), c.str, 1e-4) << c.days << " days, difficulty " << c.dff;
    }
}

// ---- the enemy ship alert ----

TEST_F(Encounter, TheAlertReportsTheShipsState)
{
    // The thresholds are strict. 98.1 still counts as completely in order but 98 does not, 28.1 is
    // heavily damaged while 28 advises against a fight, and 10.1 is still very heavily damaged
    // while 10 is a wreck.
    const struct { float str; QString phrase; } cases[] = {
        {100, "is completely in order"}, {98.1f, "is completely in order"}, {98, "is in order"},
        {94, "is just very slightly damaged"}, {80, "is already heavier damaged, but still fit for action"},
        {44, "is quite heavily damaged"}, {28.1f, "is quite heavily damaged"},
        {28, "is very heavily damaged. Therefore, a fight can’t be recommended"},
        {10.1f, "is very heavily damaged. Therefore, a fight can’t be recommended"},
        {10, "almost equals a wreck. Therefore, a fight can’t be recommended under no circumstances"}};
    for (const auto& c : cases) {
        Str = c.str;
        QString report;
        Inside([&] {
            report = Forms::get<frmShpFnd>().Label1.Caption();
            // N declines, so ShwShpFnd returns for the next case.
            sendKeyToActive(vk::N);
        });
        ShwShpFnd();
        EXPECT_EQ(report, "“The sensors have detected a Torvan ship. The Skyliner " + c.phrase + ". Will we attack?”")
            << "hull " << c.str;
    }
}

TEST_F(Encounter, TheAlertSoundsUntilThePlayerFliesOn)
{
    Forms::get<frmGam>().lblObjSel.setVisible(true);
    bool alert = false, mapSelection = true;
    QString date, sound, music;
    int interval = 0;
    Inside([&] {
        frmShpFnd& d = Forms::get<frmShpFnd>();
        // While the dialog is open the alert is on, repeats every 2000 ms and plays the alert
        // sound over the space music, and the map's selection label is hidden.
        alert = AltSnd();
        interval = d.tmrAlt.Interval();
        date = d.lblDat.Caption();
        sound = sound::SndFil(), music = sound::MusFil();
        mapSelection = Forms::get<frmGam>().lblObjSel.Visible();
        // One alert tick is driven by hand before Esc, and the dialog stays open through it.
        d.tmrAlt_Timer();
        sendKeyToActive(vk::Esc);
    });
    ShwShpFnd();
    EXPECT_TRUE(alert);
    EXPECT_EQ(interval, 2000);
    EXPECT_EQ(date, LngDat(GamDat));
    EXPECT_TRUE(sound.endsWith("/alert.mp3"));
    EXPECT_TRUE(music.endsWith("/space.mp3"));
    EXPECT_FALSE(mapSelection) << "the map's selection hides";
    EXPECT_FALSE(AltSnd());
    EXPECT_FALSE(Forms::get<frmShpFnd>().Visible());
    // Esc hides the dialog without unloading it, stops the alert, plays the click and returns the
    // music to flight.
    EXPECT_TRUE(Forms::loaded<frmShpFnd>()) << "hidden, not unloaded";
    EXPECT_TRUE(sound::SndFil().endsWith("/click.mp3"));
    EXPECT_TRUE(sound::MusFil().endsWith("/flight.mp3"));
    EXPECT_FLOAT_EQ(Rep, 1) << "flying on from a sound ship with ammunition costs 2";
    EXPECT_EQ(ShpAtt, 0);
}

TEST_F(Encounter, AttackingAVesselStopsTheShipAndOpensTheBattle)
{
    // On day 1630 the queued 0.5 gives the vessel 0.5 × 110 + 50 = 105 structure.
    GamDat = StartDate + 1630;
    Forms::get<frmGam>().tmrFly.setInterval(100000);   // flying, but no day passes in the test
    Forms::get<frmGam>().tmrFly.setEnabled(true);
    int16_t target = 0;
    float structure = 0, rep = 0;
    bool battle = false, flying = true;
    Inside([&] {
        EscapeBattle([&] {
            // These values are read inside the battle, because the battle form is unloaded once
            // the escape returns.
            battle = Forms::active() == &Forms::get<frmBat>();
            target = BatTgt, structure = EnmStrMax, rep = Rep;
            flying = Forms::get<frmGam>().tmrFly.Enabled();
        });
        // The value is queued before Y and is used by the vessel's structure roll.
        RndFeed({0.5});
        sendKeyToActive(vk::Y);
    });
    ShwShpFnd();
    EXPECT_TRUE(battle);
    EXPECT_EQ(target, NoObj);
    EXPECT_FLOAT_EQ(structure, 0.5f * 110 + 50);
    // Rep is read before the escape takes its toll.
    EXPECT_FLOAT_EQ(rep, 4) << "an attack with a perfect hull adds exactly 1";
    EXPECT_FALSE(flying) << "the ship stops";
    const frmGam& g = Forms::get<frmGam>();
    // Stopping leaves the drive off but ready and the flight time unknown. The button is enabled
    // and green, and the status, log and menu buttons are visible again.
    EXPECT_EQ(g.lblEngSts.Caption(), "Propulsion off\r\nReady for use");
    EXPECT_EQ(g.lblEngSts.ForeColor(), rgb(0xC06000));
    EXPECT_TRUE(g.cmdEng.Enabled());
    EXPECT_EQ(g.cmdEng.BackColor(), rgb(0x008000));
    EXPECT_EQ(g.lblFlyTim.Caption(), "(Calculation not possible)");
    EXPECT_EQ(g.lblArr.Caption(), "");
    EXPECT_TRUE(g.cmdSts.Visible() && g.cmdLog.Visible() && g.cmdMnu.Visible());
    EXPECT_EQ(ShpAtt, 1);
    EXPECT_FALSE(AltSnd());
    EXPECT_FALSE(Forms::loaded<frmBat>());
}

TEST_F(Encounter, TheAlertsKeys)
{
    // Return, Space and Y attack, while Esc and N fly on. The A sent first must change nothing.
    const struct { int key; bool attack; } keys[] = {
        {vk::Return, true}, {vk::Space, true}, {vk::Y, true}, {vk::Esc, false}, {vk::N, false}};
    for (const auto& k : keys) {
        // Each attack adds 1 to ShpAtt, so it is reset on every pass.
        ShpAtt = 0;
        bool battle = false;
        Inside([&] {
            if (k.attack) EscapeBattle([&] { battle = true; });
            sendKeyToActive(vk::A);   // other keys do nothing
            sendKeyToActive(k.key);
        });
        ShwShpFnd();
        EXPECT_EQ(battle, k.attack) << "key " << k.key;
        EXPECT_EQ(ShpAtt, k.attack ? 1 : 0);
    }
}

// ---- the enemy object options ----

TEST_F(Encounter, ArrivedAtAnEnemyObject)
{
    // Joyet's defense of 640 becomes both the enemy's strength and its maximum.
    ObjCur = TvnPlanet;
    ObjDef[TvnPlanet] = 640;
    Str = 90;
    QString place, question, sound;
    float enemy = 0;
    Inside([&] {
        frmEnmOpt& d = Forms::get<frmEnmOpt>();
        place = d.lblObj.Caption(), question = d.Label1.Caption();
        enemy = EnmStr;
        sound = sound::MusFil();
        sendKeyToActive(vk::Y);   // Y and N are not this dialog's keys
        sendKeyToActive(vk::N);
        sendKeyToActive(vk::Esc);
    });
    ShwEnmOpt();
    EXPECT_EQ(place, "You have arrived at \r\nPlanet Joyet.");
    EXPECT_EQ(question, "“The Skyliner is just very slightly damaged. Will we attack the enemy or leave Planet Joyet?”");
    EXPECT_FLOAT_EQ(enemy, 640);
    EXPECT_FLOAT_EQ(EnmStrMax, 640);
    EXPECT_TRUE(sound.endsWith("/space.mp3"));
    EXPECT_FALSE(Forms::loaded<frmBat>());
    // Arriving writes the log entry with the current long date, before the dialog's answer.
    EXPECT_TRUE(LogTxt().startsWith("     " + LngDat(GamDat) + "\r\nArrived at Planet Joyet.\r\n\r\n"));
    EXPECT_TRUE(sound::SndFil().endsWith("/click.mp3"));
    // Leaving applies the decline rule at hull 90: 3 − 2 × 0.9².
    EXPECT_FLOAT_EQ(Rep, 3 - 2 * 0.9f * 0.9f);
}

TEST_F(Encounter, AttackingAnObjectDoesNotCountAsAVessel)
{
    ObjCur = TvnPlanet;
    ObjDef[TvnPlanet] = 640;
    // Both Return and Space attack the object.
    for (int key : {vk::Return, vk::Space}) {
        Rep = 3;
        int16_t target = 0;
        QString opponent, sound;
        Inside([&] {
            EscapeBattle([&] {
                target = BatTgt;
                opponent = Forms::get<frmBat>().lblObj.Caption();
            });
            sound = sound::SndFil();
            sendKeyToActive(key);
        });
        ShwEnmOpt();
        // BatTgt holds the object's index here, whereas a vessel battle leaves it at NoObj, and
        // ShpAtt does not count the fight.
        EXPECT_EQ(target, TvnPlanet);
        EXPECT_EQ(opponent, "Planet Joyet");
        EXPECT_EQ(ShpAtt, 0);
        EXPECT_FLOAT_EQ(Rep, 3 + 1 - 2) << "attacking adds 1, the escape takes 2";
        EXPECT_FLOAT_EQ(ObjDef[TvnPlanet], 640) << "escaped at once: the defense is whole";
    }
}

// Only the answer under the mouse is yellow. Moving over the other answer, the text or the form
// turns it white again, and both answers show the hand cursor.
TEST_F(Encounter, AnswersTurnYellowUnderTheMouse)
{
    frmEnmOpt& d = Forms::get<frmEnmOpt>();
    d.cmdLve.onMouseMove(0, 0, 5, 5);
    EXPECT_EQ(d.cmdLve.ForeColor(), rgb(0xFFFF00));
    EXPECT_EQ(d.cmdAtt.ForeColor(), rgb(0xFFFFFF));
    d.cmdAtt.onMouseMove(0, 0, 5, 5);
    EXPECT_EQ(d.cmdAtt.ForeColor(), rgb(0xFFFF00));
    EXPECT_EQ(d.cmdLve.ForeColor(), rgb(0xFFFFFF));
    d.Label1.onMouseMove(0, 0, 5, 5);
    EXPECT_EQ(d.cmdAtt.ForeColor(), rgb(0xFFFFFF));
    d.cmdAtt.onMouseMove(0, 0, 5, 5);
    d.Form_MouseMove(0, 0, 2, 2);
    EXPECT_EQ(d.cmdAtt.ForeColor(), rgb(0xFFFFFF));
    EXPECT_TRUE(d.cmdAtt.Hand() && d.cmdLve.Hand());

    frmShpFnd& a = Forms::get<frmShpFnd>();
    a.cmdEsc.onMouseMove(0, 0, 5, 5);
    // The alert dialog's answers follow the same rule, and its date label counts as a place off
    // the answers.
    EXPECT_EQ(a.cmdEsc.ForeColor(), rgb(0xFFFF00));
    a.lblDat.onMouseMove(0, 0, 5, 5);
    EXPECT_EQ(a.cmdEsc.ForeColor(), rgb(0xFFFFFF));
}

// ---- layout ----

TEST_F(Encounter, TheDialogsLayoutAndPictures)
{
    Str = 10;   // the longest state phrase
    ObjCur = TvnPlanet;
    QImage alert, options;
    Inside([&] {
        frmShpFnd& d = Forms::get<frmShpFnd>();
        d.cmdAtt.onMouseMove(0, 0, 5, 5);
        // The picture is grabbed while the dialog is open and converted to RGB32 so that
        // pixelColor compares against rgb values.
        alert = d.grab().toImage().convertToFormat(QImage::Format_RGB32);
        sendKeyToActive(vk::N);
    });
    ShwShpFnd();
    Inside([&] {
        options = Forms::get<frmEnmOpt>().grab().toImage().convertToFormat(QImage::Format_RGB32);
        sendKeyToActive(vk::Esc);
    });
    ShwEnmOpt();
    // RecordProperty attaches the path returned by Shot to the test's report.
    RecordProperty("png", support::Shot(alert, "enemy-ship-alert").toStdString());
    support::Shot(options, "enemy-object-options");

    frmShpFnd& a = Forms::get<frmShpFnd>();
    frmEnmOpt& o = Forms::get<frmEnmOpt>();
    // Both dialogs have fixed sizes, and every frame and label sits at the listed x, y, width and
    // height.
    EXPECT_EQ(a.size(), QSize(357, 224));
    EXPECT_EQ(o.size(), QSize(357, 288));
    support::ExpectPlaces({
        {&a.Shape1, 8, 8, 341, 33},   {&a.lblDat, 16, 16, 325, 25},  {&a.Shape2, 8, 48, 341, 105},
        {&a.Label1, 16, 56, 325, 89}, {&a.Shape3, 8, 160, 341, 57}, {&a.cmdAtt, 16, 168, 325, 18},
        {&a.cmdEsc, 16, 192, 325, 18}, {&o.Shape1, 8, 8, 341, 33},  {&o.lblDat, 16, 16, 325, 25},
        {&o.Shape2, 8, 48, 341, 57},  {&o.lblObj, 16, 56, 325, 41}, {&o.Shape3, 8, 112, 341, 105},
        {&o.Label1, 16, 120, 325, 97}, {&o.Shape4, 8, 224, 341, 57}, {&o.cmdAtt, 16, 232, 325, 18},
        {&o.cmdLve, 16, 256, 325, 18}});
    // frames: white around the date, yellow around the report and the answers
    EXPECT_EQ(alert.pixelColor(8, 20), rgb(0xFFFFFF));
    // x = 8 is the frames' left edge, and each y falls inside one frame.
    EXPECT_EQ(alert.pixelColor(8, 100), rgb(0xFFFF00));
    EXPECT_EQ(alert.pixelColor(8, 180), rgb(0xFFFF00));
    EXPECT_EQ(options.pixelColor(8, 70), rgb(0xFFFFFF));
    EXPECT_EQ(options.pixelColor(8, 150), rgb(0xFFFF00));
    // Even at hull 10, the longest phrase, the report must stay within four lines and the options
    // question within five.
    EXPECT_LE(a.Label1.lines().size(), 4) << "the longest report fits its frame";
    EXPECT_LE(o.Label1.lines().size(), 5);
}

TEST_F(Encounter, EveryAssembledTextFitsItsLabel)
{
    // ExpectEncounterTextsFit checks the texts assembled for these dialogs against their labels.
    support::ExpectEncounterTextsFit();
}
