// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Supply: a sector cell of a side's grid is supplied while an object held by that side (the
// humans and the Apa'ars count as one side here) lies closer than 18000 ly to the cell's centre.
#include <QString>

namespace script {

constexpr float SupRad = 18000;   // ly, strictly closer counts

// Centre of the cell (col, row) in ly.
inline double SekCtrX(int row) { return (7.2 - row) * 10000.0; }
inline double SekCtrY(int col) { return (4.5 - col) * 10000.0; }

bool IsAld(const QString& side);   // "Humans" or "Apa'ars" of the build

// The supplied cells for the objects' present positions and sides, indexed [col][row]. The map
// is made again only after an object has changed sides or places, so the daily turn can ask for
// it freely; fetch it once per pass over the grid.
struct SupMap {
    bool ald[10][10];   // an allied object within reach
    bool tvn[10][10];   // a Torvan object within reach
};
const SupMap& CurSup();

inline bool SupAld(int col, int row) { return CurSup().ald[col][row]; }
inline bool SupTvn(int col, int row) { return CurSup().tvn[col][row]; }

}  // namespace script
