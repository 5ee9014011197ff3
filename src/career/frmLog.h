// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The ship's log window: 528 × 528, always shown modally; any key or the "X"
// closes (hides) it. It shows the log text of the game state (ShpLog), which outlives it.
#include "platform/Form.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Shape.h"
#include "platform/TextBox.h"

class frmLog : public platform::Form {
    Q_OBJECT
public:
    frmLog();

    // decoration first, so that the texts lie above it
    platform::Shape shpStp{this};          // the white stripe down the left edge
    platform::Image imgBarLft{this};       // bevelled ends of the heading bar, end of the stripe
    platform::Image imgBarRgt{this};
    platform::Image imgStpEnd{this};
    platform::Label lblTtl{this};          // "SHIP’S LOG", black on white
    platform::Label lblShpNam{this};       // "SFS " + ShpNam
    platform::TextBox txtLog{this, platform::TextBox::Kind::MultiLine};
    platform::Label cmdOK{this};           // "X"

    void Form_Activate() override;
    void Form_KeyDown(int& KeyCode, int Shift) override;
    void cmdOK_Click();

    // Brings the text box up to date with ShpLog while the window is on show.
    void ShwLog();
};
