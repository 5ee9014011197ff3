// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/supply.h"

#include <cmath>
#include <cstring>

#include "state/object_sides.h"
#include "state/script.h"
#include "text/text.h"

namespace script {

// Only exact matches with the build's texts count, so any other text is neither allied nor Torvan.
bool IsAld(const QString& side) { return side == txt::Humans() || side == txt::Apaars(); }

namespace {

// The cache holds the inputs of the last build together with the map made from them.
struct Made {
    bool valid = false;
    QString ctl[ObjCnt];   // copies share the texts' data: a changed text has other data
    float x[ObjCnt], y[ObjCnt];
    SupMap map;
};

bool Unchanged(const Made& m)
{
    if (!m.valid) return false;
    for (int i = 0; i < ObjCnt; ++i)
        if (ObjCtl[i].constData() != m.ctl[i].constData() || ObjCtl[i].size() != m.ctl[i].size())
            return false;
    return std::memcmp(m.x, ObjX, sizeof m.x) == 0 && std::memcmp(m.y, ObjY, sizeof m.y) == 0;
}

// Distances are compared as Float: an object exactly 18000 ly away does not count.
bool Near(int i, double cx, double cy)
{
    const double dx = double(ObjX[i]) - cx, dy = double(ObjY[i]) - cy;
    // The distance is cut to float before the test, so a double just under 18000 that rounds to
    // 18000f does not count.
    return float(std::sqrt(dx * dx + dy * dy)) < SupRad;
}

void Make(Made& m)
{
    // The map is cleared first, so cells from objects that have moved or changed sides do not
    // linger.
    std::memset(&m.map, 0, sizeof m.map);
    for (int i = 0; i < ObjCnt; ++i) {
        m.ctl[i] = ObjCtl[i];
        m.x[i] = ObjX[i];
        m.y[i] = ObjY[i];
        const Ctl side = CtlOf(i);
        // An object with no recognised controller supplies no cell.
        if (side == Ctl::None) continue;
        for (int col = 0; col < 10; ++col)
            for (int row = 0; row < 10; ++row)
                if (Near(i, SekCtrX(row), SekCtrY(col)))
                    (side == Ctl::Tvn ? m.map.tvn : m.map.ald)[col][row] = true;
    }
    // valid is set only after a full rebuild.
    m.valid = true;
}

}  // namespace

const SupMap& CurSup()
{
    static Made made;
    // The map is rebuilt only when the inputs differ, and the returned reference points into the
    // cache that the next rebuild overwrites.
    if (!Unchanged(made)) Make(made);
    return made.map;
}

}  // namespace script
