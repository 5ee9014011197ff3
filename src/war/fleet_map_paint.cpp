/*
 * Paints the five 10 by 10 fleet maps, one cell per sector, with a colour channel per side: humans
 * in blue, Apa'ars in green and Torvans in red. The allied map and the combined map mix those
 * channels. The Torvan channel stays dark wherever TvnSeen denies a sighting. Grey crosses then
 * mark the grid's centre, and a light circle rings the ship's own sector on every map.
 */
#include <cmath>

#include "platform/Colors.h"
#include "platform/Picture.h"
#include "state/rounding.h"
#include "state/script.h"
#include "war/fleet_maps.h"
#include "war/sector_strength.h"

namespace script {

int FltInt(double strength)
{
    // The negated test also turns NaN into 0; a strength of 5 gives 127.5 before rounding.
    if (!(strength > 0)) return 0;
    return int(Round(255.0 * strength / (strength + 5.0)));
}

bool TvnSeen(int col, int row) { return Round(AldStr(col, row)) >= 15; }

static void Cell(platform::Picture* map, int col, int row, int r, int g, int b)
{
    map->fillRect(col, row, col + 1, row + 1, QColor(r, g, b));
}

static void Cross(platform::Picture* map, double half)
{
    const QColor grey = platform::rgb(0x808080);
    map->drawLine(5, 5 - half, 5, 5 + half, grey);
    map->drawLine(5 - half, 5, 5 + half, 5, grey);
}

void PntFltMap(const FltMaps& maps)
{
    for (int row = 0; row < 10; ++row) {
        for (int col = 0; col < 10; ++col) {
            const int men = FltInt(MenStr(col, row));
            const int apr = FltInt(AprStr(col, row));
            const bool seen = TvnSeen(col, row);
            // Unseen Torvans paint 0, so these cells look empty on both the Torvan map and the
            // combined map.
            const int tvn = seen ? FltInt(TvnStr(col, row)) : 0;
            Cell(maps.men, col, row, 0, 0, men);
            Cell(maps.apr, col, row, 0, apr, 0);
            Cell(maps.ald, col, row, 0, apr, men);
            Cell(maps.tvn, col, row, tvn, 0, 0);
            Cell(maps.all, col, row, tvn, apr, men);
        }
    }
    // (5, 5) is the corner shared by the four centre cells 4 and 5; the combined map gets the
    // shorter cross.
    Cross(maps.all, 0.25);
    for (auto* map : {maps.men, maps.apr, maps.ald, maps.tvn}) Cross(map, 0.5);
    const QColor light = platform::rgb(0xC0C0C0);
    // The radius sqrt(0.5) reaches the corners of the ship's cell; SekY takes the column position,
    // as col does in Cell.
    for (auto* map : {maps.all, maps.men, maps.apr, maps.ald, maps.tvn})
        map->drawCircle(SekY + 0.5, SekX + 0.5, std::sqrt(0.5), light);
}

}  // namespace script
