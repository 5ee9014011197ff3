// SPDX-License-Identifier: GPL-3.0-or-later
// The battle in the builds without sound: M and S do nothing.
#include "combat/frmBat.h"
#include "platform/KeyCodes.h"
#include "support/combat.h"

using namespace platform;
using namespace script;

class SilentBattle : public CombatTest {};

TEST_F(SilentBattle, MusicAndSoundKeysDoNothing)
{
    frmBat& b = support::OpenBattle(NoObj);
    for (int key : {vk::M, vk::S}) {
        int code = key;
        b.Form_KeyDown(code, 0);
        EXPECT_EQ(code, 0) << "the battle takes every key";
    }
    EXPECT_EQ(MusOn, False);
    EXPECT_EQ(SndOn, False);
}
