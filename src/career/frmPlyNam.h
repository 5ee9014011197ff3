// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The new-game dialog frmPlyNam: the commander's names and the difficulty level. Confirming
// starts a new career (NewCareer, new_career.h). The dialog is hidden, never unloaded, after
// OK or Cancel, so it keeps its names and its level for the next time.
#include "platform/Form.h"
#include "platform/Label.h"
#include "platform/Shape.h"
#include "platform/TextBox.h"

#include <array>

class frmPlyNam : public platform::Form {
    Q_OBJECT
public:
    frmPlyNam();

    using Label = platform::Label;
    using TextBox = platform::TextBox;

    platform::Shape Shape1{this};   // the white frame
    Label lblTtl{this};             // "Start new game"
    Label lblPol{this};             // "Your name:"
    Label Label1{this}, Label2{this}, Label3{this};   // captions of the three boxes
    TextBox txtPlyFamNam{this};
    TextBox txtPlyFstNam{this};
    TextBox txtPlyNikNam{this};
    Label Label4{this};             // "Difficulty level:"
    Label lblDff150{this}, lblDff125{this}, lblDff100{this}, lblDff075{this}, lblDff050{this};
    Label lblWrn{this};             // "The current game will be lost!"
    Label cmdOK{this};
    Label cmdCcl{this};

    // The five levels from the top, "very high" to "very low".
    std::array<Label*, 5> DffLbl() { return {&lblDff150, &lblDff125, &lblDff100, &lblDff075, &lblDff050}; }

    void Form_Activate() override;
    void Form_KeyDown(int& KeyCode, int Shift) override;
    void Form_MouseMove(int Button, int Shift, double X, double Y) override;
    void txtPlyNam_Change();        // surname or first name changed
    void lblDff_Click(int level);   // 0 "very high" .. 4 "very low"
    void cmdOK_Click();
    void cmdCcl_Click();
};
