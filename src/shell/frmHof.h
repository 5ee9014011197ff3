// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The hall of fame: the ten best careers of this program's score list, each with its place,
// commander, ship, score, the date it ended and how; below them how many careers the list
// holds and the best rank ever reached. Its button or any key closes it.
#include <array>

#include "platform/Form.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Shape.h"

class frmHof : public platform::Form {
    Q_OBJECT
public:
    frmHof();

    using Label = platform::Label;

    // One career of the list on two lines.
    struct Row {
        Label* lblPlc;   // "1."
        Label* lblCmd;   // "Lt. Colonel J. Smith"
        Label* lblNik;   // the nickname in quotes, under the commander
        Label* lblShp;   // "SFS Skyliner"
        Label* lblEnd;   // how the career ended, under the ship
        Label* lblScr;   // the score
        Label* lblDat;   // the real date the career ended, under the score
    };

    platform::Shape Shape1{this};   // the white frame
    Label Label1{this};             // "Hall of fame"
    std::array<Row, 10> rows{};
    Label lblNon{this};             // "No career has ended yet."
    Label lblCar{this};             // the careers in the list and the best rank ever
    Label lblAlt{this};             // the lines not shown
    platform::Image cmdOK{this};

    void Form_Load() override;
    void Form_KeyDown(int& KeyCode, int Shift) override;
    void cmdOK_Click();
};
