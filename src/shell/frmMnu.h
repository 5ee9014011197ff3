// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main menu screen: the intro (the story scrolling up under the picture, then the title
// sequence), the menu panel, and the story replay. It stays loaded for the whole run; the
// main screen hides it while a game is played.
//
// The intro and the replay are frmMnu_intro.cpp; the panel and its keys are frmMnu.cpp.
#include <array>

#include "platform/Form.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Picture.h"
#include "platform/Timer.h"

class frmMnu : public platform::Form {
    Q_OBJECT
public:
    frmMnu();

    using Label = platform::Label;

    // ---- the story panel, below the picture (added first: it scrolls up behind it) ----
    platform::Picture picSty{this};
    Label Label9{&picSty};     // "Milky Way, 2471"
    std::array<Label*, 4> lblSty{};   // the four paragraphs
    Label Label14{&picSty};    // "Galaxy is at war!"

    // ---- the menu panel ----
    platform::Picture picMnu{this};
    Label cmdCntGam{&picMnu};
    Label cmdNewGam{&picMnu};
    Label cmdSty{&picMnu};
    Label cmdMan{&picMnu};
    Label cmdInf{&picMnu};
    Label cmdHof{&picMnu};
    Label cmdExt{&picMnu};
    Label lblF1{&picMnu}, lblF2{&picMnu}, lblF3{&picMnu}, lblF4{&picMnu}, lblF5{&picMnu},
        lblF6{&picMnu}, lblEsc{&picMnu};
    Label lblLgl{&picMnu};     // the legal notice
    Label lblSml{&picMnu};     // the small print under it
    Label lblSavErr{&picMnu};  // under the entries while games cannot be saved
    platform::Image imgMnu{&picMnu};

    // ---- the picture ----
    platform::Picture picAnm{this};
    Label Label15{&picAnm};    // "Vandrel presents"
    Label lblVrs{&picAnm};

    platform::Image lblSkpInt{this};

    platform::Timer tmrAnm{this, 1000, true};
    platform::Timer tmrSty{this, 1, false};
    platform::Timer Timer2{this, 2000, false};
    platform::Timer tmrSndChk{this, 52000, false};

    // Shows the menu panel again (the menu's dialogs call it when they close).
    void ShwMnuPnl();
    // The title sequence from its start, the menu panel hidden (the return from a finished game).
    void ShwTtl();
    // Picture data/NN.jpg in picAnm, and the number shown (for those who check).
    void ShwPic(int number);
    int PicNo() const { return picNo_; }

    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload() override;
    void Form_KeyDown(int& KeyCode, int Shift) override;
    void Form_MouseMove(int Button, int Shift, double X, double Y) override;

    void tmrAnm_Timer();
    void tmrSty_Timer();
    void Timer2_Timer();
    void tmrSndChk_Timer();
    void lblSkpInt_Click();
    void cmdCntGam_Click();
    void cmdSty_Click();
    void cmdNewGam_Click();
    void cmdMan_Click();
    void cmdInf_Click();
    void cmdHof_Click();
    void cmdExt_Click();

private:
    void layOutPicture();
    void layOutPanel();
    void layOutStory();
    void whiteEntries();
    void ChkSavFld();
    void SwcMus();
    void TtlStp(int step);   // one step of the title line, 901..919

    int picNo_ = 0;
};
