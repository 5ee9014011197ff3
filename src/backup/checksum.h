// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The backup's checksum: two partial sums over the items in file order (the log's length
// inside the first), each rounded to Float, and the square root of their sum.
#include <QtGlobal>

namespace script {

// The checksum of the game state with a log text of logLength characters. Every Float enters
// with the value the file gives back, so that a backup read back yields the same checksum.
float ChkSum(qsizetype logLength);

// The checksum is written with every digit of its Float and taken from the very values the file
// gives back, so a backup read back unchanged yields exactly the stored value. A change of 1 in
// the sums moves it by more than one of its last digits: the loader accepts only an exact match.

}  // namespace script
