// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/frmExt.h"

#include "career/frmLog.h"
#include "career/frmPlyNam.h"
#include "career/frmSts.h"
#include "combat/frmBat.h"
#include "combat/frmEnmOpt.h"
#include "combat/frmEnt.h"
#include "combat/frmShpFnd.h"
#include "flight/frmGam.h"
#include "platform/Backdrop.h"
#include "platform/Colors.h"
#include "platform/Fonts.h"
#include "platform/Forms.h"
#include "platform/KeyCodes.h"
#include "platform/MenuEntry.h"
#include "shell/frmHof.h"
#include "shell/frmInf.h"
#include "shell/frmMan.h"
#include "shell/frmMnu.h"
#include "shell/frmOut.h"
#include "shell/shell_look.h"
#include "station/frmFrdOpt.h"
#include "text/text.h"

using namespace platform;
using shell::Put;

frmExt::frmExt() : Form(272, 128)
{
    // Question frame 8..81 and answer frame 88..121 inside the 272 by 128 form.
    Shape1.setBounds(8, 8, 256, 73);
    Shape2.setBounds(8, 88, 256, 33);
    Put(Label1, {16, 16, 240, 41, FontL, Qt::white, Align::Center}, txt::QuitQuestion());
    Put(Label2, {16, 56, 240, 17, FontS, Qt::white, Align::Center}, QString());
    // Both answers are built alike: Yes at x 16 and No at x 144, each 112 wide. That leaves a 16
    // px gap and 16 px margins.
    for (Label* answer : {&cmdYes, &cmdNo}) {
        MakeEntry(*answer, answer == &cmdYes ? 16 : 144, 96,
                  answer == &cmdYes ? txt::QuitYes() : txt::QuitNo());
        // Auto-size goes off before setBounds, so the 112 width holds whatever the caption's
        // length.
        answer->setAutoSize(false);
        answer->setBounds(answer->Left(), 96, 112, 18);
        answer->setAlignment(Align::Center);
    }
    cmdYes.onClick = [this] { cmdYes_Click(); };
    cmdNo.onClick = [this] { cmdNo_Click(); };
}

void frmExt::Form_Load()
{
    // nothing is saved here: the last autosave holds the game
    const bool saved = shell::BakExists();
    // Green when a backup exists, grey otherwise.
    Label2.setCaption(saved ? txt::GameSaved() : txt::NoGameInProgress());
    Label2.setForeColor(rgb(saved ? 0x00FF00 : 0xC0C0C0));
}

void frmExt::Form_KeyDown(int& KeyCode, int Shift)
{
    (void)Shift;
    // Which keys mean yes or no is decided inside AnsYesNo. This form only supplies the two
    // actions.
    AnsYesNo(KeyCode, [this] { cmdYes_Click(); }, [this] { cmdNo_Click(); });
}

void frmExt::Form_MouseMove(int Button, int Shift, double X, double Y)
{
    (void)Button, (void)Shift, (void)X, (void)Y;
    // Moving over the form, off the answers, clears any hover colour.
    WhiteEntries({&cmdYes, &cmdNo});
}

void frmExt::cmdNo_Click() { shell::ClsToMnu(*this); }

void frmExt::cmdYes_Click()
{
    // The backdrop and the playing screens go first, then this form unloads itself. After that
    // only static Forms calls follow, and no member of this form is touched.
    backdrop().Unload();
    Forms::unload<frmGam>();
    Forms::unload<frmFrdOpt>();
    Forms::unload<frmEnmOpt>();
    Unload();
    Forms::unload<frmMan>();
    Forms::unload<frmPlyNam>();
    Forms::unload<frmShpFnd>();
    Forms::unload<frmBat>();
    Forms::unload<frmSts>();
    Forms::unload<frmLog>();
    Forms::unload<frmMnu>();   // with it the media players: every sound stops
    Forms::unload<frmEnt>();
    Forms::unload<frmInf>();
    Forms::unload<frmHof>();
    // The farewell screen is shown last, once every other window is gone.
    Forms::get<frmOut>().Show();
}
