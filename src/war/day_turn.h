// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The war runs by itself: one turn per game day, whatever the player does.

namespace script {

// One game day: the calendar, the courage rating, the fleets, the objects, the clashes and
// at the end the question whether the war is won or lost.
void DayTrn();

void GrwFlt();   // the three fleets grow from their side's resources
void DayObj();   // every object's defense moves towards its target
void DayFlt();   // the day's three fleet clashes
void ChkWarEnd();   // a side that gives up ends the game (victories first)

}  // namespace script
