// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The enemy object options frmEnmOpt: the ship has arrived at an object the Torvans hold.
// The player attacks it (Enter, Space), which opens the battle, or leaves it (Esc). The
// arrival fills the texts and the opponent's structure first (ShwEnmOpt, encounters.h).
// Hidden, not unloaded, after a choice.
#include "platform/Form.h"
#include "platform/Label.h"
#include "platform/Shape.h"

class frmEnmOpt : public platform::Form {
    Q_OBJECT
public:
    frmEnmOpt();

    platform::Shape Shape1{this}, Shape2{this}, Shape3{this}, Shape4{this};   // date, place, question, answers
    platform::Label lblDat{this};
    platform::Label lblObj{this};          // "You have arrived at" the object
    platform::Label Label1{this};          // the question with the ship's state
    platform::Label cmdAtt{this};
    platform::Label cmdLve{this};

    void Form_Activate() override;
    void Form_KeyDown(int& KeyCode, int Shift) override;
    void Form_MouseMove(int Button, int Shift, double X, double Y) override;
    void cmdAtt_Click();
    void cmdLve_Click();
};
