// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The ship's Second Commanding Officer warns a commander who has not fought for a year, and
// again half a year later.
#include "platform/Form.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Shape.h"

class frmWrn : public platform::Form {
    Q_OBJECT
public:
    frmWrn();

    platform::Shape shpDat{this};
    platform::Label lblDat{this};
    platform::Shape shpTlk{this};
    platform::Label lblTlk{this};
    platform::Shape shpWrn{this};
    platform::Label lblWrn{this};
    platform::Image cmdOK{this};

    void Form_Load() override;
    void Form_KeyDown(int& KeyCode, int Shift) override;
    void cmdOK_Click();
};
