// SPDX-License-Identifier: GPL-3.0-or-later
#include "career/frmNewShp1.h"

#include "career/new_ship.h"
#include "career/review_window.h"
#include "platform/Colors.h"
#include "platform/sound.h"
#include "state/random.h"
#include "state/rounding.h"
#include "state/script.h"
#include "text/text.h"

#include <QPointer>

using namespace script;

frmNewShp1::frmNewShp1() : Form(357, 160)
{
    RvwTxt(Label1, Shape1, {16, 16, 325, 129}, {8, 8, 341, 145}, platform::rgb(0xFFFF00),
           platform::Align::Center);
    RvwBtn(cmdOK, 325, 144);
    cmdOK.onClick = [this] { cmdOK_Click(); };
}

void frmNewShp1::Form_Load()
{
    // the first and the last name of the table come up half as often as the others
    ShpNam = ShpNamTab[int(Round(99 * Rnd()))];
    Label1.setCaption(txt::NewShip1Letter(ShpNam));
}

void frmNewShp1::Form_KeyDown(int& KeyCode, int)
{
    KeyCode = 0;
    cmdOK_Click();
}

void frmNewShp1::cmdOK_Click()
{
    PlySnd(QStringLiteral("click"));
    // The speed ranges from 360 to 520 in steps of 20; Rnd 0.5 gives 440 / 20 = 22, and so 440.
    TopSpd = int16_t(Round((360 + 160 * Rnd()) / 20) * 20);
    // The scan range runs from 400 to 500 in steps of 10, and ammunition from 100 to 200 in steps
    // of 20.
    ScnRng = int16_t(Round((400 + 100 * Rnd()) / 10) * 10);
    AmmMax = int16_t(Round((100 + 100 * Rnd()) / 20) * 20);
    Amm = AmmMax;
    StrMax = float(100 + 100 * Rnd());
    StrRep = StrMax;
    Str = StrMax;
    DstCov = 0;
    FirInt = int16_t(Round(3000 + 2000 * Rnd()));
    // The defence capacity runs from 1000 to 5000 in steps of 100.
    DefCap = int16_t(Round((1000 + 4000 * Rnd()) / 100) * 100);
    WpnFac = float(0.95 + 0.02 * Rnd());
    NewShpDsp();
    // NewShpArr may end this window; the guard lets Unload run only while the form still exists.
    QPointer<frmNewShp1> alive(this);
    NewShpArr();
    if (alive) Unload();
}
