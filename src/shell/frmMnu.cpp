// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/frmMnu.h"

#include "career/frmPlyNam.h"
#include "platform/AppFolder.h"
#include "platform/Colors.h"
#include "platform/Fonts.h"
#include "platform/Forms.h"
#include "platform/KeyCodes.h"
#include "platform/MenuEntry.h"
#include "platform/SafeFile.h"
#include "platform/sound.h"
#include "shell/frmExt.h"
#include "shell/frmHof.h"
#include "shell/frmInf.h"
#include "shell/frmMan.h"
#include "shell/resume_game.h"
#include "shell/shell_look.h"
#include "state/script.h"
#include "text/text.h"

using namespace platform;
using shell::Put;
using shell::Txt;

namespace {
// Point size of the menu entries' captions.
constexpr double EntryPt = 15.75;
// 0xRRGGBB values, passed through rgb() where used.
constexpr uint32_t Red = 0xFF0000, Yellow = 0xFFFF00, Grey = 0xC0C0C0;
}  // namespace

frmMnu::frmMnu() : Form(1024, 768)
{
    setWindowTitle(QStringLiteral("Nebrax"));
    layOutStory();
    layOutPanel();
    layOutPicture();

    // The skip button sits in the bottom-right corner of the 1024 by 768 window.
    lblSkpInt.setStretch(true);
    lblSkpInt.setBounds(984, 744, 32, 16);
    lblSkpInt.setPicture(QStringLiteral(":/ok.png"));
    lblSkpInt.setHand(true);
    lblSkpInt.onClick = [this] { lblSkpInt_Click(); };

    tmrAnm.onTimer = [this] { tmrAnm_Timer(); };
    tmrSty.onTimer = [this] { tmrSty_Timer(); };
    Timer2.onTimer = [this] { Timer2_Timer(); };
    tmrSndChk.onTimer = [this] { tmrSndChk_Timer(); };
}

void frmMnu::layOutPicture()
{
    // 800 wide at x 112 centres the picture: 112 + 800 + 112 = 1024.
    picAnm.setBounds(112, 0, 800, 400);
    picAnm.onMouseMove = [this](int, int, double, double) { whiteEntries(); };
    Put(Label15, {0, 48, 800, 45, 24, Qt::white, Align::Center, true, true, "Arial Black"},
        txt::VandrelPresents());
    Label15.setBackStyleTransparent(true);
    Label15.setVisible(false);
    Put(lblVrs, {600, 240, 200, 17, FontS, rgb(0xAAAAAA), Align::Right}, QString());
    lblVrs.setBackStyleTransparent(true);
    lblVrs.setVisible(false);
}

void frmMnu::layOutPanel()
{
    // The panel lies under the picture from y 400. It stays hidden until ShwMnuPnl.
    picMnu.setBounds(0, 400, 1024, 369);
    picMnu.setVisible(false);
    picMnu.onMouseMove = [this](int, int, double, double) { whiteEntries(); };
    // Each entry is paired with its key label, placed 32 px to its left and 8 px lower.
    const struct {
        Label& entry;
        double left, top;
        QString caption;
        Label& key;
        double keyLeft, keyTop;
    } entries[] = {
        {cmdCntGam, 472, 0, txt::ContinueGame(), lblF1, 440, 8},
        {cmdNewGam, 504, 40, txt::StartNewGame(), lblF2, 472, 48},
        {cmdSty, 440, 96, txt::ViewStory(), lblF3, 408, 104},
        {cmdMan, 472, 136, txt::BriefManual(), lblF4, 440, 144},
        {cmdInf, 408, 192, txt::InfoCredits(), lblF5, 376, 200},
        {cmdHof, 440, 232, txt::HallOfFame(), lblF6, 408, 240},
        {cmdExt, 376, 288, txt::QuitNebrax(), lblEsc, 344, 296},
    };
    // i follows table order, so MenuKey(0) labels the first entry and MenuKey(6) the quit entry.
    int i = 0;
    for (const auto& e : entries) {
        MakeEntry(e.entry, e.left, e.top, e.caption, EntryPt);
        // right-aligned in 17 × 17; a longer key name ("Esc") reaches further left
        Put(e.key, {e.keyLeft, e.keyTop, 17, 17, FontS, rgb(Grey), Align::Right}, txt::MenuKey(i++));
        e.key.setWordWrap(false);
        // Example: a caption 25 px wide gives 27. The label then starts 10 px left of keyLeft, and
        // its right edge stays at keyLeft + 17.
        const int wide = e.key.fontMetrics().horizontalAdvance(e.key.Caption()) + 2;
        if (wide > 17) e.key.setBounds(e.keyLeft + 17 - wide, e.keyTop, wide, 17);
    }
    // "Continue current game" stays red while it tells of a failed attempt
    cmdCntGam.onMouseMove = [this](int, int, double, double) {
        // Only the normal caption turns yellow, so the red failure message keeps its colour while
        // hovered.
        if (cmdCntGam.Caption() == txt::ContinueGame()) cmdCntGam.setForeColor(rgb(Yellow));
    };
    cmdCntGam.onClick = [this] { cmdCntGam_Click(); };
    cmdSty.onClick = [this] { cmdSty_Click(); };
    cmdNewGam.onClick = [this] { cmdNewGam_Click(); };
    cmdMan.onClick = [this] { cmdMan_Click(); };
    cmdInf.onClick = [this] { cmdInf_Click(); };
    cmdHof.onClick = [this] { cmdHof_Click(); };
    cmdExt.onClick = [this] { cmdExt_Click(); };

    // under the entries, clear of the quit entry's line and of the legal notice below
    Put(lblSavErr, {264, 314, 752, 14, FontS, rgb(Red), Align::Right}, QString());
    lblSavErr.setWordWrap(false);
    lblSavErr.setVisible(false);
    Put(lblLgl, {464, 328, 552, 17, FontS, rgb(Grey), Align::Right}, QString());
    Put(lblSml, {264, 344, 752, 17, FontS, rgb(Grey), Align::Right}, txt::MenuSmallPrint());
    imgMnu.setStretch(true);
    imgMnu.setBounds(8, 324, 122, 37);
    imgMnu.setPicture(QStringLiteral(":/menupanel.png"));
}

void frmMnu::layOutStory()
{
    // The story picture starts at y 780, below the 768-pixel window.
    picSty.setBounds(0, 780, 984, 609);
    Put(Label9, {256, 0, 513, 25, FontL, rgb(Yellow), Align::Center}, txt::StoryPlace());
    // Five tops bound four paragraphs. Each height is the gap to the next top, e.g. 176 − 40 = 136
    // for the first.
    static const int tops[5] = {40, 176, 312, 416, 528};
    for (int i = 0; i < 4; ++i) {
        lblSty[i] = new Label(&picSty);
        Put(*lblSty[i], {256, double(tops[i]), 513, double(tops[i + 1] - tops[i]), FontL, Qt::white},
            txt::StoryText(i + 1));
    }
    Put(Label14, {40, 528, 944, 81, FontL, rgb(Yellow), Align::Center}, txt::GalaxyAtWar());
}

void frmMnu::Form_Load()
{
    // Starts with 01.jpg.
    ShwPic(1);
    lblVrs.setCaption(txt::Version(NEBRAX_VERSION_MAJOR, NEBRAX_VERSION_MINOR));
    lblLgl.setCaption(txt::LegalNotice());
}

void frmMnu::Form_Activate()
{
    // Checked at each activation, so a backup written since then shows or hides the continue entry
    // and its F1 label.
    const bool saved = shell::BakExists();
    cmdCntGam.setVisible(saved);
    lblF1.setVisible(saved);
    ChkSavFld();
}

// Before a career is begun the player learns whether it can be saved at all.
void frmMnu::ChkSavFld()
{
    // ProbeFolder's result code is passed as an int into the error message.
    const WriteError e = ProbeFolder(appFolder() + QStringLiteral("/data"));
    lblSavErr.setCaption(e == WriteError::None ? QString() : txt::CannotSaveGames(int(e)));
    lblSavErr.setVisible(e != WriteError::None);
}

void frmMnu::Form_Unload()
{
    // the two media players go with the menu: every sound stops
    sound::Close();
}

void frmMnu::ShwPic(int number)
{
    picNo_ = number;
    // The number is padded to two digits: 3 gives "03.jpg" in the data folder.
    picAnm.setImage(dataPath(QStringLiteral("%1.jpg").arg(number, 2, 10, QLatin1Char('0'))));
}

void frmMnu::ShwMnuPnl() { picMnu.setVisible(true); }

// ---- hover ----

void frmMnu::whiteEntries()
{
    WhiteEntries({&cmdNewGam, &cmdSty, &cmdMan, &cmdInf, &cmdHof, &cmdExt});
    // A failure caption keeps its red while hovering elsewhere.
    if (cmdCntGam.Caption() == txt::ContinueGame()) cmdCntGam.setForeColor(Qt::white);
}

void frmMnu::Form_MouseMove(int Button, int Shift, double X, double Y)
{
    (void)Button, (void)Shift, (void)X, (void)Y;
    whiteEntries();
}

// ---- keys ----

void frmMnu::SwcMus()
{
    using namespace script;
    if (MusOn == True) {
        PlyMus(QString());
        MusOn = False;
    } else {
        MusOn = True;
        PlyMus(QStringLiteral("menu"));
    }
}

void frmMnu::Form_KeyDown(int& KeyCode, int Shift)
{
    (void)Shift;
    const int k = KeyCode;
    // KeyCode is cleared at once, so every key counts as handled here.
    KeyCode = 0;
    // Until the panel shows, a key only works the skip button, and only if that button is visible.
    if (!picMnu.Visible()) {
        if (lblSkpInt.Visible()) lblSkpInt_Click();
        return;
    }
    switch (k) {
    case vk::F1:
        // F1 works only while the continue entry is shown, that is while a backup exists.
        if (cmdCntGam.Visible()) cmdCntGam_Click();
        break;
    case vk::F2: cmdNewGam_Click(); break;
    case vk::F3: cmdSty_Click(); break;
    case vk::F4: cmdMan_Click(); break;
    case vk::F5: cmdInf_Click(); break;
    case vk::F6: cmdHof_Click(); break;
    case vk::Esc: cmdExt_Click(); break;
    case vk::M:
        // Without sound the M and S keys do nothing.
        if (sound::Built()) SwcMus();
        break;
    case vk::S:
        if (sound::Built()) script::SndOn = script::SndOn == script::True ? script::False : script::True;
        break;
    default: break;
    }
}

// ---- entries ----

void frmMnu::cmdCntGam_Click()
{
    // A successful load ends here. A failure shows a red message that Timer2 later takes back.
    if (script::LodGam()) return;
    cmdCntGam.setCaption(txt::InvalidGameBackup());
    cmdCntGam.setForeColor(rgb(Red));
    Timer2.setEnabled(true);
}

void frmMnu::Timer2_Timer()
{
    cmdCntGam.setCaption(txt::ContinueGame());
    cmdCntGam.setForeColor(Qt::white);
    // Timer2 switches itself off, so each failure restores the caption once.
    Timer2.setEnabled(false);
}

// Asks for the menu music again at each tick. PlyMus plays it only while music is on.
void frmMnu::tmrSndChk_Timer() { script::PlyMus(QStringLiteral("menu")); }

// The dialogs show the panel again when they close; "Yes" to quitting unloads this screen, so
// nothing here touches it after a dialog returns.
template <class Dialog>
static void OpnDlg(Picture& panel)
{
    script::PlySnd(QStringLiteral("click"));
    panel.setVisible(false);
    // The panel was hidden before this call, and the dialog shows it again when it closes.
    Forms::get<Dialog>().ShowModal();
}

void frmMnu::cmdNewGam_Click() { OpnDlg<frmPlyNam>(picMnu); }
void frmMnu::cmdMan_Click() { OpnDlg<frmMan>(picMnu); }
void frmMnu::cmdInf_Click() { OpnDlg<frmInf>(picMnu); }
void frmMnu::cmdHof_Click() { OpnDlg<frmHof>(picMnu); }
void frmMnu::cmdExt_Click() { OpnDlg<frmExt>(picMnu); }
