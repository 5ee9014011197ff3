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
