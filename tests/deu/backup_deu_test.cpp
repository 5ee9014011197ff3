// The German build keeps its own backup, with its own side strings.
#include <QFile>

#include "backup/backup_files.h"
#include "backup/load_game.h"
#include "backup/restore_game.h"
#include "backup/save_game.h"
#include "platform/Shape.h"
#include "state/script.h"
#include "support/fixture.h"
#include "support/map_markers.h"

using namespace script;

class GermanBackupTest : public GameTest {};

TEST_F(GermanBackupTest, ReadsItsOwnBackupButNotAnEnglishOne)
{
    NewWorld();
    MapMarkers markers;
    PlyFamNam = "Müller";
    PlyFstNam = "Jörg";
    ObjCtl[20] = "Apa’ar";
    ASSERT_TRUE(SavBak("     Dienstag, 1. November 2471\r\nAbflug von der Erde.\r\n\r\n"));
    QString log;
    ASSERT_TRUE(LodBak(log));
    RstStt();
    EXPECT_EQ(ObjCtl[9], "Menschen");
    EXPECT_EQ(ObjCtl[20], "Apa’ar");
    EXPECT_EQ(ObjShp[20]->FillColor(), QColor(0, 0xAA, 0));

    // the same game as the English build writes it: sides of another language
    QFile gam(GamPath());
    ASSERT_TRUE(gam.open(QIODevice::ReadOnly));
    QByteArray english = gam.readAll().replace("\"Menschen\"", "\"Humans\"");
    gam.close();
    ASSERT_TRUE(gam.open(QIODevice::WriteOnly));
    gam.write(english);
    gam.close();
    EXPECT_FALSE(LodBak(log));
}
