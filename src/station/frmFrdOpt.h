// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The station screen: docked at an object the Torvans do not hold, the commander has the ship
// serviced. A band in the colour of the object's people carries its name, a block of
// information on the place stands to the right, and the services are menu entries bound to
// function keys. The screen keeps no state of its own: it is made afresh at every arrival
// (leaving unloads it), every entry starts hidden but F9, F10 and Esc, and the arrival
// switches the others on.
//
// Files: frmFrdOpt.cpp lays the screen out and takes the keys and the mouse;
// frmFrdOpt_services.cpp holds the services.
#include "platform/Form.h"
#include "platform/Label.h"

#include <QString>

class frmFrdOpt : public platform::Form {
    Q_OBJECT
public:
    frmFrdOpt();

    using Label = platform::Label;

    Label lblObjNam{this};   // kind and name on the band of the object's people
    Label lblInf{this};      // sector, coordinates, defense, resources; right edge at 505
    Label cmdTnk{this};      // F1 refuel
    Label cmdFix{this};      // F2 repair
    Label cmdWpn{this};      // F3 reload
    Label cmdWrmAdj{this};   // F4 adjust the wormhole generator
    Label cmdDefTak{this};   // F5 take defense systems along
    Label cmdDefIns{this};   // F6 install defense systems
    Label cmdSts{this};      // F9 the ship's state
    Label cmdLog{this};      // F10 the ship's log
    Label cmdQut{this};      // F12 quit the service
    Label cmdLve{this};      // Esc leave

    // The arrival at object i: colours by its people, its name, the services it offers.
    void ShwArr(int i);
    // The information block, its right edge kept at 505 pixels.
    void ShwInf(const QString& text);

    void Form_Load() override;
    void Form_KeyDown(int& KeyCode, int Shift) override;
    void Form_MouseMove(int Button, int Shift, double X, double Y) override;

    void cmdTnk_Click();
    void cmdFix_Click();
    void cmdWpn_Click();
    void cmdWrmAdj_Click();
    void cmdDefTak_Click();
    void cmdDefIns_Click();
    void cmdSts_Click();
    void cmdLog_Click();
    void cmdQut_Click();
    void cmdLve_Click();

private:
    // One day of a service and the refresh after it; false when the game ended meanwhile and
    // the screen is closed (then the service stops where it is).
    bool PasDay(int days);
};
