// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game-over screen: why the career ended, the rating and the final score, revealed one
// after another; the player then returns with the small OK button or any key.
//
// It reads GamOvrCod once, when it loads, and closes the career then (log entries, rating,
// log archive, score list, backup); showing it again changes nothing.
#include <cstdint>

#include "platform/Form.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Timer.h"

class frmGamOvr : public platform::Form {
    Q_OBJECT
public:
    frmGamOvr();

    platform::Image picGamOvr{this};   // the words GAME OVER
    platform::Label Label1{this};      // game date
    platform::Label Label2{this};      // reason
    platform::Label Label4{this};      // age, rank and rating
    platform::Label Label5{this};      // difficulty; the score follows below
    platform::Label Label6{this};      // score counter
    platform::Label lblWrtErr{this};   // the log archive or the score list could not be written
    platform::Image cmdOK{this};
    platform::Timer Timer1{this, 1000};  // reveal steps
    platform::Timer tmrScr{this, 1};     // score count

    void Form_Load() override;
    void Form_KeyDown(int& KeyCode, int Shift) override;
    void Timer1_Timer();
    void tmrScr_Timer();
    void cmdOK_Click();

private:
    int32_t shown_ = 0;   // the number the counter shows
};
