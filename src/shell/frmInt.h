// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The start-up window: the program's first window, for three seconds; Esc ends the program.
#include "platform/Form.h"
#include "platform/Label.h"
#include "platform/Timer.h"

class frmInt : public platform::Form {
    Q_OBJECT
public:
    frmInt();

    platform::Label Label1{this};   // "Enjoy"
    platform::Label Label2{this};   // "Vandrel’s"
    platform::Label Label3{this};   // "NEBRAX"
    platform::Label Label4{this};   // "Torvans Zuzuzu!"
    platform::Label lblVrs{this};
    platform::Label lblLgl{this};   // the legal notice
    platform::Label Label5{this};   // "Esc to cancel"
    platform::Timer Timer1{this, 3000, true};

    void Form_Load() override;
    void Form_KeyDown(int& KeyCode, int Shift) override;
    void Timer1_Timer();
};
