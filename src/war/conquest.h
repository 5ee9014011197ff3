// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Who holds the objects: discovery of hidden enemy objects, the daily attacks, conquest and
// the rebalance of the war after every change of control.
#include <QString>
#include <cstdint>

#include "state/sector.h"

namespace script {

void DscObj();   // the allies may discover each hidden object
void AttObj();   // both sides attack the known objects of the other; a worn-down object falls

// Object i in sector s changes sides.
void CnqObj(int16_t i, Sek s);

// After a change of control of an object of `kind` in sector s: the grids and the morale
// shift from the side that lost it (`oldSide`) to the side that took it (`newSide`).
void RclBal(const QString& kind, Sek s, const QString& newSide, const QString& oldSide);

}  // namespace script
