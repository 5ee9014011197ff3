// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The 96 objects of the galaxy as a new game finds them.
#include <QString>

#include "state/script.h"

namespace script {

enum class Side { Men, Apr, Tvn, Xrk };

struct CatEnt {
    bool fixed;     // fixed position; the others are Torvan objects placed at random
    bool planet;    // planet, else space station
    float x, y;     // position (ly), fixed objects only
    Side own, ctl;  // owning people and side in control
    int res;        // resource level 0..5
    float def;      // defense strength, fixed objects only
};

extern const CatEnt WldCat[ObjCnt];

// The side string of the build (ObjOwn/ObjCtl hold these texts).
QString SidTxt(Side side);

}  // namespace script
