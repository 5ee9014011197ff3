// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rules of a stay at a friendly object, apart from the station screen: which services
// are offered, what each service does to the game state, and where a career ends on arrival.
#include <cstdint>

namespace script {

// Defense band of object i, 0 "Extremely weak" .. 6 "Extremely strong": a planet on the planet
// scale, anything else on the space-station scale; each band includes its lower bound.
// -1 for a negative strength.
int DefBnd(int i);

// The services that arrival at object i offers.
bool OfrTnk();          // F1 refuel: the tanks are not full
bool OfrFix();          // F2 repair: the hull is below what repairs can restore
bool OfrWpn(int i);     // F3 reload: at an object of the humans' own, with missiles missing
bool OfrWrmAdj(int i);  // F4 generator: at the humans' own, a generator that needs adjusting
bool OfrQut(int i);     // F12 quit the service: at a planet of the humans' own

// The defense services, offered at load and after every service.
bool OfrDefIns(int i);  // F6: defense systems in the hold, and room for them at the object
bool OfrDefTak(int i);  // F5: the object strong enough for the rank, and room in the hold
// Whether F5 stays after a removal at object i (F6 stays while it would be offered).
bool KepDefTak(int i);

// What the services do to the ship and the object.
void FilTnk();          // the tanks full
void LodWpn();          // every missile slot filled
void AdjWrm();          // the wormhole generator ready
void TakDef(int i);     // 50 t of the object's defense systems into the hold
void InsDef(int i);     // 50 t from the hold installed at the object

// At a planet of the humans' own the career may end on arrival: 8 (thrown out for
// cowardice), 13 (promoted Admiral and retired) or 14 (retired by age); 0 everywhere else.
int16_t CarEnd(int i);

}  // namespace script
