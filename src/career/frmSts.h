// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The ship state report: the commanding officer on the left, the structure as a bar below
// him, propulsion, weapons, sensors and cargo on the right. It stores nothing: every
// activation reads the game state afresh. Any key or the "X" closes (hides) it.
#include "platform/Form.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Shape.h"

class frmSts : public platform::Form {
    Q_OBJECT
public:
    frmSts();

    using Label = platform::Label;

    // decoration first, so that the texts lie above it
    platform::Shape shpStp{this};      // the white stripe down the left edge
    platform::Image imgBarLft{this};   // bevelled ends of the title bar, end of the stripe
    platform::Image imgBarRgt{this};
    platform::Image imgStpEnd{this};
    Label lblTtl{this};                // "SHIP’S STATE", black on white
    Label lblShpNam{this};             // "SFS " + ShpNam
    Label cmdOK{this};                 // "X"

    Label lblPly{this};
    Label lblRnk{this};
    Label lblAge{this};
    Label lblShpDes{this};
    Label lblEff{this};
    Label lblRep{this};

    // The structure bar: black behind, the repairable part dark red, the intact part green.
    platform::Shape shpStr{this};
    platform::Shape shpStrRep{this};
    platform::Shape shpStrInt{this};
    Label lblStrInt{this};
    Label lblStrDam{this};

    Label lblFul{this};
    Label lblTopSpd{this};
    Label lblDstCov{this};
    Label lblAmm{this};
    Label lblScnRng{this};
    Label lblDef{this};

    void Form_Activate() override;
    void Form_KeyDown(int& KeyCode, int Shift) override;
    void cmdOK_Click();

private:
    void ShwStr();
};
