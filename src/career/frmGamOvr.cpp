// SPDX-License-Identifier: GPL-3.0-or-later
#include "career/frmGamOvr.h"

#include <cmath>

#include "career/career_end.h"
#include "career/career_rating.h"
#include "career/end_reason.h"
#include "flight/frmGam.h"
#include "platform/Clock.h"
#include "platform/Colors.h"
#include "platform/Fonts.h"
#include "platform/Forms.h"
#include "platform/sound.h"
#include "shell/frmMnu.h"
#include "state/game_date.h"
#include "state/rounding.h"
#include "state/script.h"
#include "text/text.h"

using namespace platform;

// The picture, the four staged texts, the counter, the error line and the button all start hidden,
// and Timer1 reveals them one after another once the form has loaded.
frmGamOvr::frmGamOvr() : Form(1024, 768)
{
    picGamOvr.setStretch(true);
    picGamOvr.setBounds(112, 0, 800, 400);
    picGamOvr.setPicture(QStringLiteral(":/gameover.png"));
    picGamOvr.setVisible(false);

    // Each staged label is held by reference with its own top and height; all four share the left
    // edge 256, the width 512 and the large font.
    const struct {
        Label& label;
        int top, height;
    } texts[] = {{Label1, 400, 25}, {Label2, 440, 73}, {Label4, 544, 57}, {Label5, 632, 41}};
    for (const auto& t : texts) {
        t.label.setBounds(256, t.top, 512, t.height);
        t.label.setFont(gameFont(FontL));
        t.label.setVisible(false);
    }
    Label6.setBounds(256, 688, 512, 33);
    Label6.setFont(gameFont(18));
    Label6.setAlignment(Align::Center);
    // The counter starts at "0", matching shown_, which tmrScr_Timer raises in steps of 50.
    Label6.setCaption(QStringLiteral("0"));
    Label6.setVisible(false);

    lblWrtErr.setBounds(256, 736, 512, 16);
    lblWrtErr.setFont(gameFont(FontS));
    lblWrtErr.setAlignment(Align::Center);
    lblWrtErr.setForeColor(rgb(0xFF0000));
    lblWrtErr.setCaption(txt::CareerNotWritten());
    lblWrtErr.setVisible(false);

    cmdOK.setStretch(true);
    cmdOK.setBounds(984, 744, 32, 16);
    cmdOK.setPicture(QStringLiteral(":/ok.png"));
    cmdOK.setHand(true);
    cmdOK.setVisible(false);
    // The button stays hidden until reveal step 7, so neither a click nor a key can leave before
    // the count has finished.
    cmdOK.onClick = [this] { cmdOK_Click(); };

    Timer1.onTimer = [this] { Timer1_Timer(); };
    tmrScr.onTimer = [this] { tmrScr_Timer(); };
}

void frmGamOvr::Form_Load()
{
    using namespace script;
    // The moment of ending is taken once and handed to FinCar.
    const QDateTime ended = platform::now();
    Label1.setCaption(LngDat(GamDat));
    const QString music = EndMus(GamOvrCod);
    // An empty name, given for a code outside 1..19, starts no music at all.
    if (!music.isEmpty()) PlyMus(music);
    Label2.setCaption(txt::EndReason(GamOvrCod));
    // The red line appears only when FinCar returns false.
    lblWrtErr.setVisible(!FinCar(ended));
    Label4.setCaption(txt::CareerSummary(Age(), RnkNam[Rnk], RepBnd(Rep)));
    Label5.setCaption(txt::ScoreSentence(DffLvl(Dff)));
    // The step is reset here, so the first tick of Timer1, after its initial 1000 ms, shows step
    // 1.
    GamOvrStp = 0;
    Timer1.setEnabled(true);
}

void frmGamOvr::Timer1_Timer()
{
    using script::GamOvrStp;
    // The step advances before it is acted on; an interval set in a step governs the wait before
    // the next one.
    ++GamOvrStp;
    switch (GamOvrStp) {
    case 1: Label1.setVisible(true); break;
    case 2:
        Label2.setVisible(true);
        Timer1.setInterval(2000);
        break;
    case 3:
        script::PlySnd(QStringLiteral("orchesterhit"));
        picGamOvr.setVisible(true);
        break;
    case 4:
        Label4.setVisible(true);
        Timer1.setInterval(4000);
        break;
    case 5:
        Label5.setVisible(true);
        Timer1.setInterval(500);
        break;
    // Timer1 pauses while tmrScr counts, and tmrScr enables it again when finished, so step 7
    // follows 500 ms later, the interval set in step 5.
    case 6:
        Label6.setVisible(true);
        tmrScr.setEnabled(true);
        Timer1.setEnabled(false);
        break;
    case 7:   // half a second after the count
        script::PlySnd(QStringLiteral("ping"));
        Label6.setForeColor(rgb(0xFFFF00));
        Label6.setFont(gameFont(24));
        cmdOK.setVisible(true);
        Timer1.setEnabled(false);
        break;
    default: break;
    }
}

void frmGamOvr::tmrScr_Timer()
{
    const int32_t scr = script::Scr;
    // With Scr 2000 and shown_ 1000: share 0.5, exponent 2, 499 × 0.25 + 1 = 125.75, so about 126
    // ms. Because the count rises by 50, it stops on the first multiple of 50 at or above Scr; a
    // score of 0 or less hands back to Timer1 at once.
    if (scr > shown_) {
        // fast at first, slowing towards 500 ms a step near the end, the more sharply the
        // higher the score
        const double share = double(shown_) / scr;
        tmrScr.setInterval(script::CLng(499 * std::pow(share, scr / 1000.0) + 1));
        shown_ += 50;
        Label6.setCaption(QString::number(shown_));
    } else {
        tmrScr.setEnabled(false);
        Timer1.setEnabled(true);
    }
}

void frmGamOvr::Form_KeyDown(int& KeyCode, int Shift)
{
    (void)Shift;
    // Every key is swallowed, but it leaves the screen only once the OK button is visible.
    KeyCode = 0;
    if (cmdOK.Visible()) cmdOK_Click();
}

void frmGamOvr::cmdOK_Click()
{
    // An empty name stops the music.
    script::PlyMus(QString());
    script::PlySnd(QStringLiteral("click"));
    frmMnu& menu = Forms::get<frmMnu>();
    menu.tmrSndChk.setEnabled(true);
    Unload();
    // nothing of the finished game stays in reach
    if (Forms::loaded<frmGam>()) Forms::get<frmGam>().Hide();
    // The title screen is shown last, after this form has unloaded and the flight window is
    // hidden.
    menu.ShwTtl();
}
