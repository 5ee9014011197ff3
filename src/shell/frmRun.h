// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one window of a second copy of the game on a home that a first copy holds: "Nebrax is
// already running." for a few seconds, or until a key; then the copy ends, having written nothing.
#include "platform/Form.h"
#include "platform/Label.h"
#include "platform/Timer.h"

class frmRun : public platform::Form {
    Q_OBJECT
public:
    frmRun();

    platform::Label Label2{this};   // "Vandrel’s"
    platform::Label Label3{this};   // "NEBRAX"
    platform::Label Label4{this};   // "Torvans Zuzuzu!"
    platform::Label lblRun{this};   // "Nebrax is already running."
    platform::Timer Timer1{this, 4000, true};

    void Form_KeyDown(int& KeyCode, int Shift) override;
    void Timer1_Timer();
};
