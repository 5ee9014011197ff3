// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The info screen: version, release date, credits. Its button or any key closes it.
#include "platform/Form.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Shape.h"

class frmInf : public platform::Form {
    Q_OBJECT
public:
    frmInf();

    platform::Shape Shape1{this};    // the white frame
    platform::Label Label1{this};    // "Info and credits"
    platform::Label Label2{this};    // the title line
    platform::Label Label3{this};    // "Program version"
    platform::Label lblVrs{this};
    platform::Label Label4{this};    // "Release date"
    platform::Label lblRelDat{this};
    platform::Label lblLgl{this};    // the legal notice
    platform::Label Label5{this};    // "Many thanks to:"
    platform::Label lblCrd{this};    // the credits
    platform::Label lblDst{this};    // the distribution notice
    platform::Image cmdOK{this};

    void Form_Load() override;
    void Form_KeyDown(int& KeyCode, int Shift) override;
    void cmdOK_Click();
};
