// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Fleet Command assigns the second new ship, the one with the wormhole generator, and the
// commander names her. The button (and Enter) only while the name is allowed: not empty, not
// "Skyliner", none of the commander's names, none of the ship-name table. The window unloads.
#include "platform/Form.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Shape.h"
#include "platform/TextBox.h"

class frmNewShp2 : public platform::Form {
    Q_OBJECT
public:
    frmNewShp2();

    platform::Shape Shape1{this};   // yellow, around the letter
    platform::Label Label1{this};
    platform::Shape Shape2{this};   // white, around the question and the name
    platform::Label Label2{this};   // the question
    platform::Label Label3{this};   // "SFS"
    platform::TextBox txtShpNam{this};
    platform::Image cmdOK{this};

    void Form_KeyDown(int& KeyCode, int Shift) override;
    void txtShpNam_Change();
    void cmdOK_Click();
};
