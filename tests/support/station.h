// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Helpers of the station's tests: a career on the main screen, the ship docked at an object,
// and the station screen driven while it is up.
#include <QTimer>
#include <gtest/gtest.h>
#include <functional>

#include "flight/arrival.h"
#include "platform/Forms.h"
#include "platform/KeyCodes.h"
#include "state/script.h"
#include "state/sector.h"
#include "station/frmFrdOpt.h"
#include "support/main_screen.h"
#include "support/keys.h"

namespace support {

// The ship placed on object obj with an arrival pending there.
inline void ShipAt(int obj)
{
    script::ObjCur = int16_t(obj);
    script::CrdPosX = script::ObjX[obj];
    script::CrdPosY = script::ObjY[obj];
    script::SetShpSek();
    script::ArrFlg = script::True;
}

// Arrives at object obj and runs `inside` while the station screen is the active screen,
// then leaves with Esc if it is still up. Returns whether the station screen came up.
inline bool Visit(int obj, const std::function<void(frmFrdOpt&)>& inside)
{
    using platform::Forms;
    ShipAt(obj);
    bool shown = false;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        if (!Forms::loaded<frmFrdOpt>() || Forms::active() != &Forms::get<frmFrdOpt>()) return;
        shown = true;
        inside(Forms::get<frmFrdOpt>());
        if (Forms::loaded<frmFrdOpt>()) sendKeyToActive(platform::vk::Esc);
    });
    timer.start(0);
    script::ArrObj();
    return shown;
}

// Visit, where the station screen must come up.
inline void Dock(int obj, const std::function<void(frmFrdOpt&)>& inside)
{
    if (!Visit(obj, inside)) ADD_FAILURE() << "no station screen at object " << obj;
}

}  // namespace support
