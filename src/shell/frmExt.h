// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The quit question. "Yes" (Enter, Space, Y) closes every window and says farewell; "No"
// (Esc, N) returns to the menu.
#include "platform/Form.h"
#include "platform/Label.h"
#include "platform/Shape.h"

class frmExt : public platform::Form {
    Q_OBJECT
public:
    frmExt();

    platform::Shape Shape1{this};   // frame of the question
    platform::Shape Shape2{this};   // frame of the answers
    platform::Label Label1{this};   // the question
    platform::Label Label2{this};   // whether a game is saved
    platform::Label cmdYes{this};
    platform::Label cmdNo{this};

    void Form_Load() override;
    void Form_KeyDown(int& KeyCode, int Shift) override;
    void Form_MouseMove(int Button, int Shift, double X, double Y) override;
    void cmdYes_Click();
    void cmdNo_Click();
};
