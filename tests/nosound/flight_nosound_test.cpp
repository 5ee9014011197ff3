// SPDX-License-Identifier: GPL-3.0-or-later
// The main screen's M and S keys in the builds without sound: they do nothing.
#include "flight/frmGam.h"
#include "platform/KeyCodes.h"
#include "support/fixture.h"
#include "support/main_screen.h"

using namespace script;

class NoSoundFlight : public GameTest {};

TEST_F(NoSoundFlight, MusicAndSoundKeysDoNothing)
{
    frmGam& g = support::StartCareer();
    MusOn = SndOn = False;
    for (int key : {platform::vk::M, platform::vk::S}) {
        int k = key;
        g.Form_KeyDown(k, 0);
    }
    EXPECT_EQ(MusOn, False);
    EXPECT_EQ(SndOn, False);
    int f8 = platform::vk::F8;   // the other keys work as ever
    g.Form_KeyDown(f8, 0);
    EXPECT_EQ(g.tmrFly.Interval(), 16);
}
