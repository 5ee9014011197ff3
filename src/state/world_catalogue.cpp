// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/world_catalogue.h"

#include "text/text.h"

namespace script {

// Index order; names come from the texts of the build. The Torvan objects are placed at random
// and their defense depends on the difficulty, so their position and defense here are 0.
const CatEnt WldCat[ObjCnt] = {
    // fixed, planet, x, y, owner, control, resources, defense
    {true, false, 2901.2f, 3525.6f, Side::Men, Side::Men, 0, 400},  // 0 Alpha
    {true, true, 9023.6f, -27061.4f, Side::Apr, Side::Apr, 5, 1000},  // 1 Apa’ar
    {true, false, 1749.8f, -5929.8f, Side::Men, Side::Men, 0, 400},  // 2 Beta
    {true, true, 7191.1f, -2290.7f, Side::Men, Side::Men, 4, 900},  // 3 Bright Place
    {true, false, 2524.1f, 38813.6f, Side::Men, Side::Men, 0, 400},  // 4 Chi
    {true, true, 11597.0f, -9696.7f, Side::Men, Side::Men, 2, 700},  // 5 December
    {true, false, 2357.7f, -12129.8f, Side::Men, Side::Men, 0, 400},  // 6 Delta
    {true, true, -4303.4f, 7723.9f, Side::Men, Side::Men, 3, 850},  // 7 Don du Ciel
    {true, false, -8992.9f, -8690.4f, Side::Men, Side::Men, 0, 400},  // 8 Epsilon
    {true, true, 0.0f, 0.0f, Side::Men, Side::Men, 5, 1600},  // 9 Earth
    {true, false, -7175.6f, 16619.5f, Side::Men, Side::Men, 0, 400},  // 10 Eta
    {true, true, -9686.8f, 2909.3f, Side::Men, Side::Men, 3, 800},  // 11 Fortune
    {true, false, 1431.1f, 11092.4f, Side::Men, Side::Men, 0, 400},  // 12 Gamma
    {true, true, 5198.4f, 27207.7f, Side::Men, Side::Men, 1, 400},  // 13 Goldstein
    {true, true, -2874.6f, -4833.0f, Side::Men, Side::Men, 4, 950},  // 14 Homeland
    {true, false, -18470.0f, 3251.7f, Side::Men, Side::Men, 0, 400},  // 15 Iota
    {false, true, 0, 0, Side::Tvn, Side::Tvn, 1, 0},  // 16 Joyet
    {false, false, 0, 0, Side::Tvn, Side::Tvn, 0, 0},  // 17 KaJayBar
    {false, false, 0, 0, Side::Tvn, Side::Tvn, 0, 0},  // 18 KaJayLoq
    {false, false, 0, 0, Side::Tvn, Side::Tvn, 0, 0},  // 19 KaJayQos
    {false, false, 0, 0, Side::Tvn, Side::Tvn, 0, 0},  // 20 KaJaySeb
    {false, false, 0, 0, Side::Tvn, Side::Tvn, 0, 0},  // 21 KaKenBar
    {false, false, 0, 0, Side::Tvn, Side::Tvn, 0, 0},  // 22 KaKenLoq
    {false, false, 0, 0, Side::Tvn, Side::Tvn, 0, 0},  // 23 KaKenQos
    {false, false, 0, 0, Side::Tvn, Side::Tvn, 0, 0},  // 24 KaKenSeb
    {false, false, 0, 0, Side::Tvn, Side::Tvn, 0, 0},  // 25 KaMelBar
    {false, false, 0, 0, Side::Tvn, Side::Tvn, 0, 0},  // 26 KaMelLoq
    {false, false, 0, 0, Side::Tvn, Side::Tvn, 0, 0},  // 27 KaMelQos
    {false, false, 0, 0, Side::Tvn, Side::Tvn, 0, 0},  // 28 KaMelSeb
    {true, false, -2360.0f, -19347.6f, Side::Men, Side::Men, 0, 400},  // 29 Kappa
    {false, true, 0, 0, Side::Tvn, Side::Tvn, 2, 0},  // 30 Karon
    {false, false, 0, 0, Side::Tvn, Side::Tvn, 0, 0},  // 31 KaTinBar
    {false, false, 0, 0, Side::Tvn, Side::Tvn, 0, 0},  // 32 KaTinLoq
    {false, false, 0, 0, Side::Tvn, Side::Tvn, 0, 0},  // 33 KaTinQos
    {false, false, 0, 0, Side::Tvn, Side::Tvn, 0, 0},  // 34 KaTinSeb
    {true, true, -2948.2f, 29655.8f, Side::Men, Side::Men, 1, 350},  // 35 Kennedy
    {true, true, 773.1f, -23697.7f, Side::Apr, Side::Apr, 2, 400},  // 36 La’arta
    {true, false, 9414.7f, 17070.0f, Side::Men, Side::Men, 0, 400},  // 37 Lambda
    {true, true, 35528.1f, 42157.6f, Side::Men, Side::Men, 1, 200},  // 38 Lanceford
    {true, false, 4804.0f, -24813.5f, Side::Apr, Side::Apr, 0, 350},  // 39 Lata’alan
    {false, true, 0, 0, Side::Tvn, Side::Tvn, 3, 0},  // 40 Lokin
    {true, true, 13540.0f, 22068.1f, Side::Men, Side::Men, 1, 450},  // 41 Manhattan
    {true, false, -20420.7f, -3875.4f, Side::Men, Side::Men, 0, 400},  // 42 Mu
    {true, true, 6975.7f, -17955.1f, Side::Men, Side::Men, 2, 550},  // 43 Nevada
    {true, false, 14300.3f, -15442.7f, Side::Men, Side::Men, 0, 400},  // 44 Nu
    {true, false, 14123.4f, 44469.0f, Side::Men, Side::Men, 0, 400},  // 45 Omega
    {true, false, -16580.8f, 13726.0f, Side::Men, Side::Men, 0, 400},  // 46 Omicron
    {false, true, 0, 0, Side::Tvn, Side::Tvn, 3, 0},  // 47 Pakan
    {true, true, 10015.5f, 7825.2f, Side::Men, Side::Men, 3, 750},  // 48 Palazzo
    {true, true, 516.6f, 18509.2f, Side::Men, Side::Men, 2, 600},  // 49 Pandorra
    {true, true, 5228.3f, -11627.7f, Side::Apr, Side::Apr, 2, 400},  // 50 Pe’ishena
    {true, false, 10771.7f, -18165.3f, Side::Apr, Side::Apr, 0, 350},  // 51 Pesho’ilan
    {true, false, -6655.5f, 33491.5f, Side::Men, Side::Men, 0, 400},  // 52 Phi
    {true, false, 18533.5f, 14162.0f, Side::Men, Side::Men, 0, 400},  // 53 Pi
    {true, false, 20942.8f, 36129.2f, Side::Men, Side::Men, 0, 400},  // 54 Psi
    {false, true, 0, 0, Side::Tvn, Side::Tvn, 3, 0},  // 55 Qalon
    {false, true, 0, 0, Side::Tvn, Side::Tvn, 5, 0},  // 56 Torvan
    {false, true, 0, 0, Side::Tvn, Side::Tvn, 4, 0},  // 57 Qilas
    {true, true, 20704.8f, -22346.6f, Side::Apr, Side::Apr, 2, 400},  // 58 Ra’orena
    {true, false, 15345.5f, -25973.2f, Side::Apr, Side::Apr, 0, 350},  // 59 Rave’olan
    {true, false, -504.6f, 24328.7f, Side::Men, Side::Men, 0, 400},  // 60 Rho
    {false, true, 0, 0, Side::Tvn, Side::Tvn, 4, 0},  // 61 Serej
    {true, true, 9600.6f, 36419.3f, Side::Men, Side::Men, 1, 250},  // 62 Shakespeare
    {true, false, -15074.4f, 23598.0f, Side::Men, Side::Men, 0, 400},  // 63 Sigma
    {true, true, 14147.3f, 31755.5f, Side::Men, Side::Men, 1, 300},  // 64 Sörensson
    {false, true, 0, 0, Side::Tvn, Side::Tvn, 4, 0},  // 65 Taqon
    {true, false, -6112.6f, -27910.2f, Side::Men, Side::Men, 0, 400},  // 66 Tau
    {true, false, 16406.5f, -5144.9f, Side::Men, Side::Men, 0, 400},  // 67 Theta
    {true, true, -5366.4f, 22571.8f, Side::Men, Side::Men, 1, 500},  // 68 Tokyo
    {true, true, -5312.6f, -15214.1f, Side::Men, Side::Men, 2, 650},  // 69 Ulysses
    {false, true, 0, 0, Side::Tvn, Side::Tvn, 4, 0},  // 70 Vesan
    {true, false, 8519.8f, -31833.3f, Side::Apr, Side::Apr, 0, 350},  // 71 Vi’alan
    {true, true, 6164.1f, -34625.3f, Side::Apr, Side::Apr, 2, 400},  // 72 Vi’erena
    {false, true, 0, 0, Side::Tvn, Side::Tvn, 4, 0},  // 73 Wetas
    {true, false, -15885.3f, -14030.3f, Side::Men, Side::Men, 0, 400},  // 74 Xi
    {false, true, 0, 0, Side::Xrk, Side::Tvn, 5, 0},  // 75 Xroak
    {false, true, 0, 0, Side::Tvn, Side::Tvn, 4, 0},  // 76 Yajar
    {true, false, 21315.0f, 25082.5f, Side::Men, Side::Men, 0, 400},  // 77 Upsilon
    {false, true, 0, 0, Side::Tvn, Side::Tvn, 4, 0},  // 78 Zarop
    {false, false, 0, 0, Side::Tvn, Side::Tvn, 0, 0},  // 79 ZeJayBar
    {false, false, 0, 0, Side::Tvn, Side::Tvn, 0, 0},  // 80 ZeJayLoq
    {false, false, 0, 0, Side::Tvn, Side::Tvn, 0, 0},  // 81 ZeJayQos
    {false, false, 0, 0, Side::Tvn, Side::Tvn, 0, 0},  // 82 ZeJaySeb
    {false, false, 0, 0, Side::Tvn, Side::Tvn, 0, 0},  // 83 ZeKenBar
    {false, false, 0, 0, Side::Tvn, Side::Tvn, 0, 0},  // 84 ZeKenLoq
    {false, false, 0, 0, Side::Tvn, Side::Tvn, 0, 0},  // 85 ZeKenQos
    {false, false, 0, 0, Side::Tvn, Side::Tvn, 0, 0},  // 86 ZeKenSeb
    {false, false, 0, 0, Side::Tvn, Side::Tvn, 0, 0},  // 87 ZeMelBar
    {false, false, 0, 0, Side::Tvn, Side::Tvn, 0, 0},  // 88 ZeMelLoq
    {false, false, 0, 0, Side::Tvn, Side::Tvn, 0, 0},  // 89 ZeMelQos
    {false, false, 0, 0, Side::Tvn, Side::Tvn, 0, 0},  // 90 ZeMelSeb
    {true, false, 15008.7f, 5727.2f, Side::Men, Side::Men, 0, 400},  // 91 Zeta
    {false, false, 0, 0, Side::Tvn, Side::Tvn, 0, 0},  // 92 ZeTinBar
    {false, false, 0, 0, Side::Tvn, Side::Tvn, 0, 0},  // 93 ZeTinLoq
    {false, false, 0, 0, Side::Tvn, Side::Tvn, 0, 0},  // 94 ZeTinQos
    {false, false, 0, 0, Side::Tvn, Side::Tvn, 0, 0},  // 95 ZeTinSeb
};

QString SidTxt(Side side)
{
    switch (side) {
    case Side::Men: return txt::Humans();
    case Side::Apr: return txt::Apaars();
    case Side::Tvn: return txt::Torvans();
    case Side::Xrk: return txt::Xroaks();
    }
    return {};
}

}  // namespace script
