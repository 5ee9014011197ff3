// SPDX-License-Identifier: GPL-3.0-or-later
// The menu in the builds without sound: the switches start off and stay off, and the manual
// greys out the keys that do nothing.
#include "platform/Colors.h"
#include "platform/Forms.h"
#include "platform/KeyCodes.h"
#include "shell/frmInt.h"
#include "shell/frmMan.h"
#include "shell/frmMnu.h"
#include "state/script.h"
#include "support/fixture.h"
#include "support/menu.h"

using namespace platform;
using namespace script;

class NoSoundMenuTest : public GameTest {};

TEST_F(NoSoundMenuTest, TheSwitchesStartOffAndMAndSDoNothing)
{
    MusOn = True;
    SndOn = True;
    Forms::get<frmInt>();
    EXPECT_EQ(MusOn, False);
    EXPECT_EQ(SndOn, False);
    frmMnu& m = support::MenuPanel();
    for (int key : {vk::M, vk::S}) {
        int k = key;
        m.Form_KeyDown(k, 0);
        EXPECT_EQ(MusOn, False);
        EXPECT_EQ(SndOn, False);
    }
    EXPECT_FALSE(m.tmrSndChk.Enabled());   // the title step left it off
}

TEST_F(NoSoundMenuTest, TheManualGreysOutMusicAndSound)
{
    frmMan& man = Forms::get<frmMan>();
    for (Label* k : man.lblKey) EXPECT_EQ(k->ForeColor(), rgb(0x555555));
    EXPECT_EQ(man.lblMan[16]->ForeColor(), QColor(Qt::white));   // "F1 to F8"
}
