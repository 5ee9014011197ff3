// SPDX-License-Identifier: GPL-3.0-or-later
// frmGam: the keyboard of the main screen. Each key is tested in this order; after any key
// the power display is updated.
#include "flight/frmGam.h"
#include "platform/KeyCodes.h"
#include "platform/sound.h"

using namespace platform;
using namespace script;

namespace {

// F1 … F8: the length of a game day in ms.
constexpr int DayLength[8] = {2000, 1000, 500, 250, 125, 62, 31, 16};

}  // namespace

// Music on or off; switching it on plays the music of the moment.
void frmGam::SwcMus()
{
    if (MusOn == True) {
        PlyMus(QString());
        MusOn = False;
    } else {
        MusOn = True;
        PlyMus(tmrFly.Enabled() ? QStringLiteral("flight") : QStringLiteral("space"));
    }
}

// The power set by a key; the digits and the page keys ping while the ship stands.
void frmGam::KeyPow(float power, bool ping)
{
    EngPow = power;
    if (ping && !tmrFly.Enabled()) PlySnd(QStringLiteral("ping"));
}

void frmGam::Form_KeyDown(int& KeyCode, int Shift)
{
    (void)Shift;
    const int k = KeyCode;
    if (k == vk::M) {
        if (sound::Built()) SwcMus();
    } else if (k == vk::S) {
        if (sound::Built()) SndOn = SndOn == True ? False : True;
    } else if (k >= vk::F1 && k <= vk::F8) {
        PlySnd(QStringLiteral("click"));
        tmrFly.setInterval(DayLength[k - vk::F1]);
    } else if (k == vk::F9) {
        if (cmdSts.Visible()) cmdSts_Click();
    } else if (k == vk::F10) {
        if (cmdLog.Visible()) cmdLog_Click();
    } else if (k == vk::F12) {
        if (cmdMnu.Visible()) cmdMnu_Click();
    } else if (k == vk::A) {
        cmdAut_Click();
    } else if (k == vk::F) {
        cmdFltInf_Click();
    } else if (k == vk::N) {
        cmdNavInf_Click();
    } else if (k == vk::O) {
        cmdObjInf_Click();
    } else if (k == vk::Ctrl) {
        if (cmdEng.Enabled()) cmdEng_Click();
    } else if ((k >= vk::D1 && k <= vk::D9) || (k >= vk::Num1 && k <= vk::Num9)) {
        KeyPow(float(10 * (k >= vk::Num1 ? k - vk::Num0 : k - vk::D0)), true);
    } else if (k == vk::D0 || k == vk::Num0) {
        KeyPow(100, true);
    } else if (k == vk::Up || k == vk::Right) {
        if (EngPow < 100) KeyPow(EngPow + 1, false);
    } else if (k == vk::Down || k == vk::Left) {
        if (EngPow > 1) KeyPow(EngPow - 1, false);
    } else if (k == vk::PageUp) {
        if (EngPow < 96) KeyPow(EngPow + 5, true);
    } else if (k == vk::PageDown) {
        if (EngPow > 5) KeyPow(EngPow - 5, true);
    }
    ShwPow();
}
