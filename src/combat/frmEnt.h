// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The capture frmEnt: after the battle has broken an enemy object's defense (ObjDef 50),
// a boarding party is away for 8 to 16 seconds; then the capture of object BatTgt (where the
// ship is) succeeds or fails. Keys do nothing until the outcome is shown; then any key or
// the OK button closes the dialog, and a captured object is arrived at again.
#include "platform/Form.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Shape.h"
#include "platform/Timer.h"

class frmEnt : public platform::Form {
    Q_OBJECT
public:
    frmEnt();

    platform::Shape Shape1{this};          // white frame
    platform::Label Label1{this};          // the wait, with a dot per second, then the outcome
    platform::Image cmdOK{this};
    platform::Timer tmrTim{this, 1000, false};
    platform::Timer tmrEnt{this, 0, false};

    void Form_Load() override;
    void Form_KeyDown(int& KeyCode, int Shift) override;
    void tmrTim_Timer();
    void tmrEnt_Timer();
    void cmdOK_Click();
};
