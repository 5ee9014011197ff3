// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Fleet Command reprimands a timid officer, mildly or harshly by his courage rating.
#include "platform/Form.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Shape.h"

class frmRep : public platform::Form {
    Q_OBJECT
public:
    frmRep();

    platform::Shape shpDat{this};
    platform::Label lblDat{this};
    platform::Shape shpTlk{this};
    platform::Label lblTlk{this};
    platform::Shape shpRep{this};
    platform::Label lblRep{this};
    platform::Image cmdOK{this};

    void Form_Load() override;
    void Form_KeyDown(int& KeyCode, int Shift) override;
    void cmdOK_Click();
};
