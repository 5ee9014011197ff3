// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The question at a planet of the humans whether the officer really quits the service.
#include "platform/Form.h"
#include "platform/Label.h"
#include "platform/Shape.h"

class frmQut : public platform::Form {
    Q_OBJECT
public:
    frmQut();

    platform::Shape shpQst{this};
    platform::Label lblQst{this};
    platform::Shape shpAns{this};
    platform::Label cmdYes{this};
    platform::Label cmdNo{this};

    void Form_KeyDown(int& KeyCode, int Shift) override;
    void Form_MouseMove(int Button, int Shift, double X, double Y) override;
    void cmdYes_Click();
    void cmdNo_Click();
};
