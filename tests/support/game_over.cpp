#include "support/game_over.h"

#include <QDir>
#include <QFile>
#include <QFontMetrics>

#include "career/frmGamOvr.h"
#include "platform/AppFolder.h"
#include "platform/Clock.h"
#include "platform/Forms.h"
#include "text/text.h"

void GameOverTest::SetUp()
{
    GameTest::SetUp();
    platform::pinClock(ended());
}

void GameOverTest::writeBackup()
{
    QDir().mkpath(appDir() + "/data");
    for (const char* name : {"current.gam", "current.log"}) {
        QFile f(platform::dataPath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("backup");
    }
}

bool GameOverTest::backupExists() const
{
    return QFile::exists(platform::dataPath("current.gam")) ||
           QFile::exists(platform::dataPath("current.log"));
}

QByteArray GameOverTest::file(const QString& relativePath) const
{
    QFile f(appDir() + "/" + relativePath);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void GameOverTest::revealAll(frmGamOvr& screen)
{
    for (int tick = 1; tick <= 6; ++tick) screen.Timer1_Timer();
    while (screen.tmrScr.Enabled()) screen.tmrScr_Timer();
    screen.Timer1_Timer();
}

static bool fits(platform::Label& label, const QString& text)
{
    label.setCaption(text);
    const QFontMetrics fm(label.font());
    return (label.lines().size() - 1) * fm.height() + fm.ascent() <= label.Height();
}

void GameOverTest::expectEveryTextFits()
{
    frmGamOvr& screen = platform::Forms::get<frmGamOvr>();
    for (int code = 1; code <= 19; ++code)
        EXPECT_TRUE(fits(screen.Label2, txt::EndReason(code))) << code;
    for (int rank = 0; rank < 9; ++rank)
        for (int band = 0; band < 10; ++band)
            EXPECT_TRUE(fits(screen.Label4, txt::CareerSummary(70, txt::RankName(rank), band)))
                << rank << " " << band;
    for (int level = 0; level < 5; ++level)
        EXPECT_TRUE(fits(screen.Label5, txt::ScoreSentence(level))) << level;
}
