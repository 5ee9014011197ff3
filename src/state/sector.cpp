// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/sector.h"

#include "state/rounding.h"
#include "state/script.h"
#include "text/text.h"

namespace script {

void SekDigits(double x, double y, int16_t& first, int16_t& second)
{
    // With x = 0, 7.2 rounds to 7; with y = 0, 4.5 goes to the even 4; the sector is "74". A
    // larger x gives a smaller first digit.
    first = CInt(Round(7.2 - x / 10000.0));
    second = CInt(Round(4.5 - y / 10000.0));
}

void SekOfPos(double x, double y, int16_t& first, int16_t& second)
{
    // The bounds are strict, so a point exactly on the grid's edge counts as outside.
    if (x > -23000 && x < 77000 && y > -50000 && y < 50000) {
        SekDigits(x, y, first, second);
    } else {
        first = -1;
        second = -1;
    }
}

QString SekTxt(int16_t first, int16_t second)
{
    // A negative value in either digit gives empty text.
    if (first < 0 || second < 0) return {};
    return QString::number(first) + QString::number(second);
}

QString SekCap(int16_t first, int16_t second)
{
    if (first < 0 || second < 0) return {};
    return txt::SpaceSector() + SekTxt(first, second);
}

void ClrCrn()
{
    // Each pair is {second digit, first digit}, to match the grids' [col][row] indexing; {1, 0} is
    // sector 01.
    static const int corners[12][2] = {{0, 0}, {1, 0}, {8, 0}, {9, 0}, {0, 1}, {9, 1},
                                       {0, 8}, {9, 8}, {0, 9}, {1, 9}, {8, 9}, {9, 9}};
    for (const auto& c : corners) {
        SekMen[c[0]][c[1]] = 0;
        SekApr[c[0]][c[1]] = 0;
        SekTvn[c[0]][c[1]] = 0;
    }
}

void SetShpSek()
{
    // Outside the grid both SekX and SekY become -1.
    SekOfPos(CrdPosX, CrdPosY, SekX, SekY);
}

}  // namespace script
