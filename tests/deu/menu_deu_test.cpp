// SPDX-License-Identifier: GPL-3.0-or-later
// The menu and its dialogs in German.
#include "platform/Forms.h"
#include "shell/frmExt.h"
#include "shell/frmInf.h"
#include "shell/frmMan.h"
#include "shell/frmMnu.h"
#include "state/script.h"
#include "support/fixture.h"
#include "support/label_fit.h"
#include "support/main_screen.h"
#include "support/menu.h"

using namespace platform;

class GermanMenuTest : public GameTest {};

TEST_F(GermanMenuTest, EntriesAndDialogsSpeakGerman)
{
    // The menu captions are compared exactly, including the German typographic quotation marks
    // around the program name.
    frmMnu& m = Forms::get<frmMnu>();
    EXPECT_EQ(m.cmdCntGam.Caption(), "Aktuelles Spiel fortsetzen");
    EXPECT_EQ(m.cmdNewGam.Caption(), "Neues Spiel beginnen");
    EXPECT_EQ(m.cmdSty.Caption(), "Story ansehen");
    EXPECT_EQ(m.cmdMan.Caption(), "Kurzanleitung");
    EXPECT_EQ(m.cmdInf.Caption(), "Info und Credits");
    EXPECT_EQ(m.cmdExt.Caption(), "„Nebrax“ beenden");
    EXPECT_EQ(m.Label14.Caption(), "In der Galaxie herrscht Krieg!");
    EXPECT_EQ(m.Label15.Caption(), "Vandrel präsentiert");
    // every paragraph of the story fits its label
    for (Label* p : m.lblSty)
        EXPECT_TRUE(support::Fits(*p)) << p->Caption().toStdString();
    // Label 20 of the brief manual names the German PDF file.
    EXPECT_EQ(Forms::get<frmMan>().lblMan[20]->Caption(), "Anleitung_Deutsch.pdf");
    frmExt& q = Forms::get<frmExt>();
    EXPECT_EQ(q.Label1.Caption(), "Wollen Sie das Programm wirklich beenden?");
    // No career has started in this test, so the quit dialog says that no game is active.
    EXPECT_EQ(q.Label2.Caption(), "Es ist momentan kein Spiel aktiv.");
    EXPECT_EQ(q.cmdYes.Caption(), "Ja");
    EXPECT_EQ(q.cmdNo.Caption(), "Nein");
}

TEST_F(GermanMenuTest, TheLegalTextsAndTheBriefManualFit)
{
    // ExpectShellTextsFit checks the texts of the legal and manual windows, and the two pictures
    // of those windows are then recorded under German-specific names.
    support::ExpectShellTextsFit();
    support::Shot(Forms::get<frmMan>().grab().toImage(), "frmMan_deu");
    support::Shot(Forms::get<frmInf>().grab().toImage(), "frmInf_deu");
}
