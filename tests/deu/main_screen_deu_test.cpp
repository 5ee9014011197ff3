// SPDX-License-Identifier: GPL-3.0-or-later
// The main screen, the map's information and the messages in the German build.
#include <QFontMetricsF>
#include <QRegularExpression>

#include "career/log.h"
#include "flight/frmGam.h"
#include "flight/propulsion.h"
#include "platform/Forms.h"
#include "platform/KeyCodes.h"
#include "state/game_date.h"
#include "support/fixture.h"
#include "support/main_screen.h"

using namespace platform;
using namespace script;

namespace {

class GermanMainScreen : public GameTest {};

}  // namespace

TEST_F(GermanMainScreen, CaptionsAndTooltips)
{
    frmGam& g = support::StartCareer();
    // Each label is bound by reference beside its expected text, so one loop checks them all.
    // Trailing spaces belong to the expected captions.
    const struct { Label& l; const char* caption; } captions[] = {
        {g.cmdNavInf, "Navigationsinfo an"},   {g.cmdObjInf, "Objektinfo an"},
        {g.cmdFltInf, "Flotteninfo aus"},      {g.cmdSts, "Status"},
        {g.cmdLog, "Log"},                     {g.cmdMnu, "Menü"},
        {g.Label15, "NACHRICHTEN"},            {g.Label9, "NAVIGATION"},
        {g.Label11, "ANTRIEBSKONTROLLE"},      {g.Label3, "Aktuelle Position "},
        {g.Label2, "Ziel "},                   {g.Label4, "Entfernung "},
        {g.Label5, "Geschätzte Ankunftszeit "}, {g.Label7, "Treibstoff "},
        {g.Label10, "Hyperraum-Massenwiderstand "}, {g.Label6, "Geschwindigkeit "},
        {g.Label8, "Leistung "},               {g.Label13, "Wurmlochgenerator "},
        {g.cmdAut, "ALR aus"},                 {g.lblSekPos, "Raumsektor 74"},
        {g.lblCrdSet, "(Kein Kurs gesetzt)"},  {g.lblEngSts, "Kein Kurs gesetzt\r\nAntrieb nicht einsatzbereit"},
    };
    // fromUtf8 turns the literals' umlauts into the same QString the captions hold.
    for (const auto& c : captions) EXPECT_EQ(c.l.Caption(), QString::fromUtf8(c.caption));
    EXPECT_EQ(g.cmdMnu.toolTip(), "NEBRAX Hauptmenü (F12)");
    EXPECT_EQ(g.cmdEng.toolTip(), "Antrieb an/aus (Strg)");
    EXPECT_EQ(g.picFltTvn.toolTip(), "Status der Torvanischen Flotte");
    // the longest captions still fit the panel
    for (Label* l : {&g.Label10, &g.Label5}) EXPECT_LE(l->geometry().right(), 1008);
    // Measured in the label's own font, the sector caption may be at most 89 pixels wide.
    EXPECT_LE(QFontMetricsF(g.lblSekPos.font()).horizontalAdvance(g.lblSekPos.Caption()), 89);
}

TEST_F(GermanMainScreen, MapInformationCourseAndMessages)
{
    frmGam& g = support::StartCareer();
    // Hovering that pixel fills the selection labels with Earth's description, one fact per
    // CRLF-separated line.
    support::HoverPixel(g, 384, 552);
    EXPECT_EQ(g.lblObjSel.Caption(),
              "Planet Erde\r\nim Besitz der Menschen\r\nExtrem starke Verteidigung\r\nSehr viele Ressourcen");
    EXPECT_TRUE(g.lblPosSel.Caption().startsWith("Raumsektor 74\r\nKoordinaten 0.0 \\ 0.0\r\nAlliierte: "));
    // ObjY feeds PixelX and ObjX feeds PixelY, so the map's axes are swapped against the object
    // coordinates. Object 41 is the planet named in the message.
    support::ClickPixel(g, support::PixelX(ObjY[41]), support::PixelY(ObjX[41]));
    EXPECT_EQ(g.lblMsg.Caption(), "„Kurs auf Planet Manhattan wurde gesetzt.“");
    EXPECT_EQ(g.lblEngSts.Caption(), "Antrieb aus\r\nBereit zum Aktivieren");
    // The drive is still off, so the flight time reads that no calculation is possible, while the
    // distance already carries the unit "Lj".
    EXPECT_EQ(g.lblFlyTim.Caption(), "(Keine Berechnung möglich)");
    EXPECT_TRUE(g.lblDst.Caption().endsWith(" Lj"));
    // A click on an empty spot sets a course to a point, which gives the shorter message without a
    // target name.
    support::ClickPixel(g, 420, 420);
    EXPECT_EQ(g.lblMsg.Caption(), "„Kurs wurde gesetzt.“");
    // The news text goes to its own label. The message line only says that news has arrived, and
    // the news date gets the long date with one trailing space.
    ShwNws("Die Torvans haben die Raumstation Omega entdeckt.");
    EXPECT_EQ(g.lblMsg.Caption(), "„Wir haben eine Nachricht erhalten.“");
    EXPECT_EQ(g.lblNwsDat.Caption(), LngDat(GamDat) + " ");
    support::HoverPixel(g, support::PixelX(ObjY[3]), support::PixelY(ObjX[3]));
    support::Shot(g.grab().toImage(), "main-screen-deu");
    AddLog("Planet Erde verlassen.");
    // An entry is preceded by five spaces, the long date and CRLF, and is followed by a blank
    // line.
    EXPECT_EQ(LogTxt(), "     " + LngDat(GamDat) + "\r\nPlanet Erde verlassen.\r\n\r\n");
}

// Days are "Tg." wherever they show; decimals follow the desktop, German or English.
TEST_F(GermanMainScreen, DaysAndDecimalsOnTheScreen)
{
    // Each desktop sets the decimal separator (comma in German, point in English), while the unit
    // "Lj/Tg." stays German in both.
    const struct { QLocale locale; const char* speed; } desktops[] = {
        {QLocale(QLocale::German, QLocale::Germany), "313,2 Lj/Tg."},
        {QLocale(QLocale::English, QLocale::UnitedStates), "313.2 Lj/Tg."}};
    for (const auto& d : desktops) {
        // The locale object lives only for one pass of the loop, so each career starts under its
        // own desktop.
        support::SystemLocale desktop(d.locale);
        frmGam& g = support::StartCareer();
        // Fixed drive values make the expected speed independent of how the career started, and
        // CalSpd then recomputes the caption from them.
        TopSpd = 360, EngPow = 100, Drg = 0.13f, Str = StrMax = 100;
        CalSpd();
        EXPECT_EQ(g.lblSpd.Caption(), d.speed);
        support::ClickPixel(g, 384, 500);   // a course up the map
        // Ctrl is the drive's key (the tooltip reads "Strg"). One press starts the drive and one
        // timer tick fills the flight time, which must be whole days followed by "Tg.".
        int ctrl = vk::Ctrl;
        g.Form_KeyDown(ctrl, CtrlMask);
        g.tmrFly_Timer();
        EXPECT_TRUE(QRegularExpression("^\\d+ Tg\\.$").match(g.lblFlyTim.Caption()).hasMatch())
            << g.lblFlyTim.Caption().toStdString();
        // All forms are unloaded so the next pass starts a fresh career under the other locale.
        Forms::unloadAll();
    }
}
