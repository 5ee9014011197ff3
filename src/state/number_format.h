// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Numbers as the screens show them.
#include <QLocale>
#include <QString>

namespace script {

// The locale the screens write their dates and decimal numbers in: the system's (a test
// may pin another with QLocale::setDefault). Files never use it: they keep the point.
QLocale ScrLoc();

// Format(v, "0.0"): one decimal, rounded half to even like every rounding of the game, with
// the system's decimal separator ("313.2", "313,2"); a value that rounds to zero shows as
// "0.0" (or "0,0"), never "-0.0".
QString Fmt1(double v);

// A whole-numbered value as text (CStr), e.g. an engine power of 100 gives "100".
QString NumTxt(double v);

}  // namespace script
