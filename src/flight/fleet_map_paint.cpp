// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>

#include "flight/fleet_map_paint.h"
#include "flight/frmGam.h"
#include "platform/Colors.h"
#include "platform/Forms.h"
#include "platform/Picture.h"
#include "state/script.h"
#include "war/fleet_maps.h"
#include "war/sector_strength.h"

namespace script {

using Batch = platform::Picture::Batch;

static void Cross(Batch& map, double half)
{
    const QColor grey = platform::rgb(0x808080);
    map.drawLine(5, 5 - half, 5, 5 + half, grey);
    map.drawLine(5 - half, 5, 5 + half, 5, grey);
}

// Each map is painted in one go: every cell, the cross on the galaxy's centre, then the
// circle round the ship's sector.
void PntFltMap(const FltMaps& maps)
{
    QColor men[10][10], apr[10][10], ald[10][10], tvn[10][10], all[10][10];
    for (int row = 0; row < 10; ++row) {
        for (int col = 0; col < 10; ++col) {
            const Sek s{.row = row, .col = col};
            const int m = FltInt(MenStr(s));
            const int a = FltInt(AprStr(s));
            const int t = TvnSeen(col, row) ? FltInt(TvnStr(s)) : 0;
            men[col][row] = QColor(0, 0, m);
            apr[col][row] = QColor(0, a, 0);
            ald[col][row] = QColor(0, a, m);
            tvn[col][row] = QColor(t, 0, 0);
            all[col][row] = QColor(t, a, m);
        }
    }
    const struct { platform::Picture* map; const QColor (*cells)[10]; double cross; } paint[] = {
        {maps.all, all, 0.25}, {maps.men, men, 0.5}, {maps.apr, apr, 0.5}, {maps.ald, ald, 0.5},
        {maps.tvn, tvn, 0.5}};
    for (const auto& p : paint) {
        Batch map(*p.map);
        for (int row = 0; row < 10; ++row)
            for (int col = 0; col < 10; ++col) map.fillRect(col, row, col + 1, row + 1, p.cells[col][row]);
        Cross(map, p.cross);
        map.drawCircle(SekY + 0.5, SekX + 0.5, std::sqrt(0.5), platform::rgb(0xC0C0C0));
    }
}

// The maps live on the main screen; without it there is nothing to paint.
void PntGamFlt()
{
    if (!platform::Forms::loaded<frmGam>()) return;
    frmGam& g = platform::Forms::get<frmGam>();
    PntFltMap({&g.picFltMen, &g.picFltApr, &g.picFltAld, &g.picFltTvn, &g.picFltAll});
}

}  // namespace script
