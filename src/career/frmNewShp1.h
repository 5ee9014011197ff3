// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Fleet Command assigns the first new ship, named from the ship-name table as the window
// opens. Any key or the button takes her over; the window unloads.
#include "platform/Form.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Shape.h"

class frmNewShp1 : public platform::Form {
    Q_OBJECT
public:
    frmNewShp1();

    platform::Shape Shape1{this};
    platform::Label Label1{this};
    platform::Image cmdOK{this};

    void Form_Load() override;
    void Form_KeyDown(int& KeyCode, int Shift) override;
    void cmdOK_Click();
};
