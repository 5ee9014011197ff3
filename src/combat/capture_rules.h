// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rules of a capture: its chance, and the object changing hands.
#include <QString>

namespace script {

// Chance that the boarding party of a capture of object i succeeds, by the crew's capture
// experience: CapCnt / (CapCnt + 20) for a planet, CapCnt / (CapCnt + 10) for a station.
double CapChn(int i);

// The side that takes a captured object i: its own people if they are the humans or the
// Apa'ars (`again` is then true), else the humans.
QString CapSid(int i, bool& again);

// Object i taken from the Torvans by `side`: its resources move over, the side takes control
// and the marker takes its colour.
void CapObj(int i, const QString& side);

// The rewards of a capture attempt on object i: merit points (and score and courage for a
// success). The experience CapCnt is not counted here.
void CapRwd(int i, bool success);

}  // namespace script
