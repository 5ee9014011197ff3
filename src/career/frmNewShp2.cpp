// SPDX-License-Identifier: GPL-3.0-or-later
#include "career/frmNewShp2.h"

#include "career/name_box.h"
#include "career/new_ship.h"
#include "career/review_window.h"
#include "flight/frmGam.h"
#include "platform/Colors.h"
#include "platform/Fonts.h"
#include "platform/Forms.h"
#include "platform/KeyCodes.h"
#include "platform/sound.h"
#include "state/script.h"
#include "text/text.h"

#include <QPointer>

using namespace script;
using platform::Align;
using platform::rgb;

frmNewShp2::frmNewShp2() : Form(357, 328)
{
    RvwTxt(Label1, Shape1, {16, 16, 325, 201}, {8, 8, 341, 217}, rgb(0xFFFF00), Align::Center);
    Label1.setCaption(txt::NewShip2Letter());
    RvwTxt(Label2, Shape2, {16, 240, 325, 33}, {8, 232, 341, 89}, rgb(0xFFFFFF), Align::Center);
    Label2.setCaption(txt::NameNewShip());
    Label3.setFont(platform::gameFont(platform::FontL));
    Label3.setPosition(16, 284);
    Label3.setAutoSize(true);
    Label3.setCaption(txt::SfsCaption());
    // The name box sits right of the "SFS" caption, at 56 and 285 wide.
    NamBox(txtShpNam, 56, 280, 285);
    txtShpNam.onChange = [this] { txtShpNam_Change(); };
    RvwBtn(cmdOK, 325, 312);
    cmdOK.setVisible(false);
    cmdOK.onClick = [this] { cmdOK_Click(); };
}

void frmNewShp2::Form_KeyDown(int& KeyCode, int)
{
    // Only Return is taken; every other key reaches the name box.
    if (KeyCode != platform::vk::Return) return;
    KeyCode = 0;
    if (cmdOK.Visible()) cmdOK_Click();
}

void frmNewShp2::txtShpNam_Change()
{
    const QString name = txtShpNam.Text();
    // Only the blank test trims the name; the other comparisons are exact, so a name differing
    // only in case or spaces passes.
    bool free = !name.trimmed().isEmpty() && name != QStringLiteral("Skyliner") && name != PlyFamNam &&
                name != PlyFstNam && name != PlyNikNam;
    // The name is compared with every name of the table, with no early exit.
    for (const QString& taken : ShpNamTab) free = free && name != taken;
    cmdOK.setVisible(free);
}

void frmNewShp2::cmdOK_Click()
{
    PlySnd(QStringLiteral("click"));
    ShpNam = txtShpNam.Text();
    // These fixed values are the tops of frmNewShp1's random ranges (520, 500, 200, 200, 5000,
    // 0.97), except the firing interval, which is the lowest there, 3000.
    TopSpd = 520;
    ScnRng = 500;
    AmmMax = 200;
    Amm = AmmMax;
    StrMax = 200;
    StrRep = StrMax;
    Str = StrMax;
    DstCov = 0;
    FirInt = 3000;
    DefCap = 5000;
    WpnFac = 0.97f;
    NewShpDsp();
    // The wormhole flags are set before the flight window is told that no course is set.
    WrmGen = True;
    WrmSts = True;
    platform::Forms::get<frmGam>().ShwWrmNotAvl(txt::NoCourseSet());
    // NewShpArr may end this window, so Unload runs only if it still exists.
    QPointer<frmNewShp2> alive(this);
    NewShpArr();
    if (alive) Unload();
}
