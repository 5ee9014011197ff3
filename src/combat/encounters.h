// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The ways into a fight, for the sensors and the arrival.

namespace script {

// A Torvan vessel met by the sensors: the enemy ship alert frmShpFnd, shown modally. Returns
// when the player has flown on, or when the battle the attack opened has ended.
void ShwShpFnd();

// Arrived at the object ObjCur that the Torvans hold: the enemy object options frmEnmOpt
// filled (date, place, the question with the ship's state), the opponent's structure set to
// the object's defense, and the dialog shown modally. Returns when the player has left, or
// when the battle (and a capture after it) has ended.
void ShwEnmOpt();

}  // namespace script
