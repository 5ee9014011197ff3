// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The farewell window: it closes itself after five seconds, and with it the program ends.
#include "platform/Form.h"
#include "platform/Label.h"
#include "platform/Timer.h"

class frmOut : public platform::Form {
    Q_OBJECT
public:
    frmOut();

    platform::Label Label1{this};   // "Thanks for playing"
    platform::Label Label2{this};   // "Vandrel’s"
    platform::Label Label3{this};   // "NEBRAX"
    platform::Label Label4{this};   // "Torvans Zuzuzu!"
    platform::Label Label5{this};   // "More at"
    platform::Label Label6{this};   // the small print
    platform::Timer Timer1{this, 5000, true};

    void Timer1_Timer();
};
