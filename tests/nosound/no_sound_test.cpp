// SPDX-License-Identifier: GPL-3.0-or-later
// The builds without sound: the channels do not exist, whatever the switches say.
#include "platform/sound.h"
#include "state/script.h"
#include "support/fixture.h"

using namespace script;

class NoSoundTest : public GameTest {};

TEST_F(NoSoundTest, NothingIsEverPlayed)
{
    SndOn = True;
    MusOn = True;
    sound::Open();
    PlySnd("click");
    PlyMus("space");
    EXPECT_FALSE(sound::Built());
    EXPECT_EQ(sound::SndFil(), QString());
    EXPECT_EQ(sound::MusFil(), QString());
    EXPECT_FALSE(sound::MusPlaying());
}
