// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Fleet Command promotes the officer: the new rank is given as the window loads, so closing it
// cannot undo it. A promotion to Captain or to Colonel comes with a new ship.
#include "platform/Form.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Shape.h"

class frmPrm : public platform::Form {
    Q_OBJECT
public:
    frmPrm();

    platform::Shape shpDat{this};
    platform::Label lblDat{this};
    platform::Shape shpTlk{this};
    platform::Label lblTlk{this};
    platform::Shape shpPrm{this};
    platform::Label lblPrm{this};
    platform::Image cmdOK{this};

    void Form_Load() override;
    void Form_KeyDown(int& KeyCode, int Shift) override;
    void cmdOK_Click();
};

namespace script {

// The reviews of a visit: the promotion window when it is due, then the reprimand window when
// one is due, each modal. A promotion resets the days since the last one, so a visit promotes
// at most once.
void RvwChk();

}  // namespace script
