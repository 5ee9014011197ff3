// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The enemy ship alert frmShpFnd: the sensors have met a Torvan vessel during a flight. The
// alert sounds every 2 seconds while it is open; the player attacks (Enter, Space, Y), which
// stops the ship and opens the battle, or flies on (Esc, N). Hidden, not unloaded, after a
// choice.
#include "platform/Form.h"
#include "platform/Label.h"
#include "platform/Shape.h"
#include "platform/Timer.h"

class frmShpFnd : public platform::Form {
    Q_OBJECT
public:
    frmShpFnd();

    platform::Shape Shape1{this}, Shape2{this}, Shape3{this};   // frames: date, report, answers
    platform::Label lblDat{this};
    platform::Label Label1{this};          // the report with the ship's state
    platform::Label cmdAtt{this};
    platform::Label cmdEsc{this};
    platform::Timer tmrAlt{this, 2000, false};

    void Form_Activate() override;
    void Form_KeyDown(int& KeyCode, int Shift) override;
    void Form_MouseMove(int Button, int Shift, double X, double Y) override;
    void tmrAlt_Timer();
    void cmdAtt_Click();
    void cmdEsc_Click();
};
