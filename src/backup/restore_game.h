// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a resumed game rebuilds from the loaded state.

namespace script {

// The derived values of a loaded game: the grid sums, the markers' colours and positions
// (their visibility comes with the backup) and the ship's sector.
void RstStt();

}  // namespace script
