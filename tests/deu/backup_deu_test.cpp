// SPDX-License-Identifier: GPL-3.0-or-later
// The German build keeps its own backup, with its own side strings.
#include <QFile>

#include "backup/backup_files.h"
#include "backup/load_game.h"
#include "backup/restore_game.h"
#include "backup/save_game.h"
#include "flight/frmGam.h"
#include "platform/Forms.h"
#include "platform/Shape.h"
#include "shell/frmMnu.h"
#include "state/script.h"
#include "support/fixture.h"
#include "support/label_fit.h"
#include "support/main_screen.h"
#include "support/map_markers.h"
#include "text/text.h"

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

// Why a save failed, in German, on the main screen's message line and under the menu's entries.
TEST_F(GermanBackupTest, EveryReasonForAFailedSaveFitsItsLine)
{
    frmGam& g = support::StartCareer();
    frmMnu& menu = platform::Forms::get<frmMnu>();
    EXPECT_EQ(txt::GameNotSaved(1), "Das Spiel konnte nicht gesichert werden. Der Datenträger ist voll.");
    for (int reason = 1; reason <= 4; ++reason) {
        EXPECT_TRUE(support::LabelFits(g.lblMsg, txt::GameNotSaved(reason))) << reason;
        EXPECT_TRUE(support::LabelFits(menu.lblSavErr, txt::CannotSaveGames(reason))) << reason;
        EXPECT_LE(menu.lblSavErr.fontMetrics().horizontalAdvance(txt::CannotSaveGames(reason)),
                  menu.lblSavErr.width()) << "one line: " << reason;
    }
    EXPECT_EQ(txt::AlreadyRunning(), "Nebrax läuft bereits.");
}
