// SPDX-License-Identifier: GPL-3.0-or-later
// The rules without any screen: with the display hooks left empty (a benchmark, a backup tool)
// a day of war, its news and log and the end of a career show nothing and load no screen.
#include <memory>

#include "career/game_over.h"
#include "career/log.h"
#include "platform/Forms.h"
#include "state/display.h"
#include "state/script.h"
#include "support/fixture.h"
#include "support/markers.h"
#include "war/day_turn.h"

using namespace script;

namespace {

class NoScreenTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        NewWorld();
        markers_ = std::make_unique<MarkerBoard>();
        connected_ = Dsp();
        Dsp() = Display{};
    }
    void TearDown() override
    {
        Dsp() = connected_;
        markers_.reset();
        platform::Forms::unloadAll();
        GameTest::TearDown();
    }
    std::unique_ptr<MarkerBoard> markers_;
    Display connected_;
};

TEST_F(NoScreenTest, ADayThatEndsTheCareerStillRunsAndLoadsNoScreen)
{
    GamDat = 225172;   // the hand-over on the first of July 2516
    const float fleet = FltMen;
    DayTrn();
    EXPECT_EQ(GamOvrCod, 15);
    EXPECT_GT(FltMen, fleet);   // the rest of the day ran
    EndGam(2);
    EXPECT_EQ(GamOvrCod, 15);   // the first code counts
    EXPECT_TRUE(platform::Forms::all().empty());
}

TEST_F(NoScreenTest, MessagesNewsAndLogKeepTheLogAndShowNothing)
{
    ShwMsg(QStringLiteral("A message"));
    ShwNws(QStringLiteral("A piece of news"));
    AddLog(QStringLiteral("An entry"));
    EXPECT_TRUE(LogTxt().contains(QStringLiteral("\r\nAn entry\r\n")));
    EXPECT_TRUE(platform::Forms::all().empty());
}

}  // namespace
