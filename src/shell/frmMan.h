// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The brief manual: the keys of the flight and the battle. Its button or any key closes it.
#include <array>

#include "platform/Form.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Shape.h"

class frmMan : public platform::Form {
    Q_OBJECT
public:
    frmMan();

    platform::Shape Shape1{this};   // the white frame
    // every text of the manual, top to bottom; the M and S lines are lblKey[0..5]
    std::array<platform::Label*, 21> lblMan{};
    platform::Label* lblKey[6] = {};   // "M", "-", "Music on/off", "S", "-", "Sound effects on/off"
    platform::Image cmdOK{this};

    void Form_KeyDown(int& KeyCode, int Shift) override;
    void cmdOK_Click();
};
