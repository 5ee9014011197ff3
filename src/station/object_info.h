// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The information block of the station screen.
#include <QString>
#include <cstdint>

namespace script {

// The block for object index: the ship's sector and coordinates, the object's defense and,
// where it has any, its resources, one per line.
QString ObjInfTxt(int index);

// Fills the station screen's block for object index and offers F6 and F5 where they apply;
// it never hides an entry. Does nothing while the station screen is not loaded.
void ShwObjInf(int16_t index);

}  // namespace script
