// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The items of data/current.gam in file order: every saved variable, the three sector grids,
// the positions and marker visibility of the 46 randomly placed objects, the objects' sides and
// defense strengths. The checksum follows as the last item.
#include <QString>
#include <cstdint>
#include <variant>
#include <vector>

namespace script {

struct FlgVar { int16_t* v; };   // a flag, -1 or 0
struct MrkVis { int obj; };      // the visibility of an object's map marker, as a flag

using BakVar = std::variant<int16_t*, int32_t*, float*, QString*, FlgVar, MrkVis>;

// How an item enters the checksum: its value, or for a text its length plus the code of its
// first character, or its length alone.
enum class ChkRul { Value, LenAndCode, Len };

struct BakItm {
    BakVar var;
    ChkRul rul = ChkRul::Value;
};

constexpr int BakItmCnt = 681;      // items before the checksum
constexpr int ChkLogPos = 51;       // the log's length enters the checksum after this many items
constexpr int ChkSecondSum = 397;   // the items after this many form the second partial sum

const std::vector<BakItm>& BakItms();

// A marker's visibility as a flag; false while the object has no marker.
int16_t MrkVisFlg(int obj);

}  // namespace script
