// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Float items of the backup as decimal text: a period whatever the locale, the shortest form
// that gives the value back within the allowed significant digits, no trailing zeros, no point
// for whole numbers, and an exponent ("1.5E-05", "3.402823E+38") only for very large or very
// small magnitudes.
#include <QByteArray>
#include <QByteArrayView>

namespace script {

// Significant digits of a saved Float; seven keep the file short and readable, nine give back
// every Float exactly (the checksum is written that way).
constexpr int FltDigits = 7;
constexpr int FltDigitsExact = 9;

// The text of a finite value; empty for NaN and infinity, which a backup cannot hold.
QByteArray FltTxt(float v, int digits = FltDigits);

// Reads exactly one decimal number in the form FltTxt writes ("-12.5", "7", "1.5E-05");
// false for anything else, and for a value outside the Float range.
bool TxtFlt(QByteArrayView text, float& v);

// The value a saved Float reads back as.
float FltSaved(float v);

}  // namespace script
