// SPDX-License-Identifier: GPL-3.0-or-later
// The encounters, the battle and the capture in the German build.
#include <QFontMetricsF>
#include <QTimer>

#include "career/log.h"
#include "combat/encounters.h"
#include "combat/frmBat.h"
#include "combat/frmEnmOpt.h"
#include "combat/frmEnt.h"
#include "combat/frmShpFnd.h"
#include "flight/frmGam.h"
#include "platform/Forms.h"
#include "platform/KeyCodes.h"
#include "state/random.h"
#include "support/combat.h"
#include "support/label_fit.h"
#include "support/main_screen.h"
#include "support/keys.h"

using namespace platform;
using namespace script;
using support::OpenBattle;

namespace {

// The Logged helper matches the entry together with the CRLF on each side, so only a whole log
// line counts, not part of a longer line.
class GermanCombat : public CombatTest {};

bool Logged(const QString& entry) { return LogTxt().contains("\r\n" + entry + "\r\n"); }

}  // namespace

TEST_F(GermanCombat, TheHiddenNameIsSilbernerFalk)
{
    // Only the German form of the name gives immunity in this build, and the English form is
    // expected not to. Immunity shows as the structure staying at 100 after an enemy missile.
    const struct { QString first, family; bool immune; } names[] = {
        {"Silberner", "Falk", true}, {"Silver", "Hawk", false}};
    for (const auto& n : names) {
        NewWorld();
        PlyFstNam = n.first, PlyFamNam = n.family;
        frmBat& b = OpenBattle(NoObj);
        support::StepEnemyMissile(b);
        EXPECT_EQ(Str == 100, n.immune) << n.first.toStdString();
        b.Unload();
    }
}

TEST_F(GermanCombat, BattleTextsAndLogEntries)
{
    frmBat& b = OpenBattle(NoObj);
    EXPECT_EQ(b.Label9.Caption(), "TAKTIK/WAFFENSYSTEME");
    EXPECT_EQ(b.Label7.Caption(), "Munition");
    EXPECT_EQ(b.lblObj.Caption(), "Torvanisches Schiff");
    EXPECT_EQ(Forms::get<frmGam>().lblMsg.Caption(), "„Wir sind in Waffenreichweite!“");
    // The ship is moved to position 4 and then given a draw of 0; the expected result is a heavy
    // hit that takes the structure to 91 percent and also knocks out the weapons.
    support::MoveShipTo(b, 4);
    RndFeed({0.0});
    support::StepEnemyMissile(b);
    EXPECT_EQ(b.lblMsg.Caption(), "Schwerer Treffer! Struktur bei 91 Prozent!");
    EXPECT_EQ(b.Label4.Caption(), "Waffensysteme ausgefallen! Reparatur im Gange ...");
    // Firing the repair timer by hand ends the outage at once, without waiting for it.
    b.tmrWpnFix_Timer();
    EXPECT_EQ(b.Label4.Caption(), "Waffen wieder funktionsfähig!");
    RndFeed({0.0});
    // With a draw of 0 the escape succeeds; it closes the battle and writes the entry for the
    // fight.
    b.TryEsc();
    EXPECT_TRUE(Logged("Gegen feindliches Schiff gekämpft."));

    OpenBattle(support::TvnStation, 300);
    RndFeed({0.0});
    Forms::get<frmBat>().TryEsc();
    EXPECT_TRUE(Logged("Bei Raumstation KaJayBar angekommen und angegriffen."));
    EXPECT_EQ(Forms::get<frmGam>().lblMsg.Caption(), "„Wir konnten aus dem Kampf flüchten.“");
}

TEST_F(GermanCombat, CaptureReportsInGermanWordOrder)
{
    support::StartCareer();
    const int16_t apaarPlanet = 36;
    ObjCtl[apaarPlanet] = "Torvans";
    // The Apa’ar planet's report adds "wieder", because the planet returns to its own people;
    // Xroak goes to the humans with no such word.
    const struct { int16_t object; QString report, log; } cases[] = {
        {support::XroakPlanet,
         "Erfolg! Ihr Enterkommando konnte die Torvans besiegen. Planet Xroak befindet sich nun unter der "
         "Kontrolle der Menschen!",
         "Bei Planet Xroak angekommen, angegriffen und erobert."},
        {apaarPlanet,
         "Erfolg! Ihr Enterkommando konnte die Torvans besiegen. Planet La’arta befindet sich nun wieder unter der "
         "Kontrolle der Apa’ar!",
         "Bei Planet La’arta angekommen, angegriffen und erobert."}};
    for (const auto& c : cases) {
        // Ten experience makes the draw of 0 a success at both objects.
        CapCnt = 10;
        BatTgt = c.object;
        // The dialog is loaded through Forms::get but never shown, so only the timer handlers
        // fire. No draw for the wait is needed here.
        frmEnt& e = Forms::get<frmEnt>();
        RndFeed({0.0});
        e.tmrEnt_Timer();
        EXPECT_EQ(e.Label1.Caption(), c.report);
        EXPECT_TRUE(Logged(c.log));
        e.Unload();
    }
    // With no experience the attempt fails. This checks the failure report and the log entry in
    // German.
    CapCnt = 0;
    BatTgt = support::TvnStation;
    frmEnt& e = Forms::get<frmEnt>();
    // Sixteen ticks give the longest dotted wait, which has to fit within four lines.
    for (int k = 0; k < 16; ++k) e.tmrTim_Timer();
    EXPECT_LE(e.Label1.lines().size(), 4) << e.Label1.lines().join("|").toStdString();
    e.tmrEnt_Timer();
    EXPECT_LE(e.Label1.lines().size(), 4);
    EXPECT_TRUE(Logged("Bei Raumstation KaJayBar angekommen, angegriffen und erfolglos geentert."));
}

TEST_F(GermanCombat, EncounterTexts)
{
    support::StartCareer();
    // The expected report shows that this structure value gives the wording for a ship that is in
    // order.
    Str = 98;
    ObjCur = support::TvnPlanet;
    QString report, question, place, answers;
    // This zero-delay timer runs inside the modal dialog's event loop, so the captions are read
    // while the dialog is open. The N key then declines the attack and closes it.
    QTimer::singleShot(0, [&] {
        frmShpFnd& d = Forms::get<frmShpFnd>();
        report = d.Label1.Caption();
        answers = d.cmdAtt.Caption() + "|" + d.cmdEsc.Caption();
        sendKeyToActive(vk::N);
    });
    ShwShpFnd();
    EXPECT_EQ(report, "„Die Sensoren haben ein torvanisches Schiff aufgespürt. Die Skyliner ist in Ordnung. "
                      "Sollen wir angreifen?“");
    EXPECT_EQ(answers, "„Ja, wir greifen an!“|„Nein, wir setzen unsere Reise fort.“");
    QTimer::singleShot(0, [&] {
        place = Forms::get<frmEnmOpt>().lblObj.Caption();
        // Esc leaves the enemy options dialog, so ShwEnmOpt returns and the log can be checked.
        sendKeyToActive(vk::Esc);
    });
    ShwEnmOpt();
    EXPECT_EQ(place, "Sie sind bei \r\nPlanet Joyet angekommen.");
    EXPECT_TRUE(Logged("Bei Planet Joyet angekommen."));
}

TEST_F(GermanCombat, EveryAssembledEncounterTextFitsItsLabel)
{
    support::ExpectEncounterTextsFit();

    // the wreck band with the widest ship name and the widest object, to look at
    support::StartCareer();
    const QFontMetricsF fm(Forms::get<frmEnmOpt>().Label1.font());
    // Width is measured with the font of the options label, so "widest" here means the widest text
    // as drawn, not the longest string.
    auto wider = [&](const QString& a, const QString& b) { return fm.horizontalAdvance(a) < fm.horizontalAdvance(b); };
    ShpNam = *std::max_element(std::begin(ShpNamTab), std::end(ShpNamTab), wider);
    ObjCur = 0;
    // The loop keeps the object whose kind and name together are drawn widest, starting from
    // object 0.
    for (int16_t obj = 1; obj < 96; ++obj)
        if (wider(ObjKnd[ObjCur] + " " + ObjNam[ObjCur], ObjKnd[obj] + " " + ObjNam[obj])) ObjCur = obj;
    // The expected text shows that this low structure brings up the wreck wording in the report.
    Str = 10;
    QStringList lines;
    support::Inside([&] {
        frmEnmOpt& d = Forms::get<frmEnmOpt>();
        lines = d.Label1.lines();
        support::Shot(d.grab().toImage(), "enemy-object-wreck-deu");
        sendKeyToActive(vk::Esc);
    });
    ShwEnmOpt();
    EXPECT_TRUE(lines.join(" ").contains("kommt fast schon einem Wrack gleich")) << lines.join("|").toStdString();
    EXPECT_TRUE(lines.last().endsWith("verlassen?“")) << lines.join("|").toStdString();
}
