#pragma once
// Ships of each fleet in a sector: the fleet's strength times the cell's weight over the
// grid's total at its last recount. Grids are indexed [col][row]: col from y, row from x.

namespace script {

double MenStr(int col, int row);
double AprStr(int col, int row);
double TvnStr(int col, int row);
inline double AldStr(int col, int row) { return MenStr(col, row) + AprStr(col, row); }

// Sector of object i (all objects lie inside the grid).
void ObjSek(int i, int& col, int& row);

}  // namespace script
