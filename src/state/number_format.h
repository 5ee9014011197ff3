#pragma once
// Numbers as the screens show them.
#include <QString>

namespace script {

// Format(v, "0.0"): one decimal, rounded half to even like every rounding of the game;
// a value that rounds to zero shows as "0.0", never "-0.0".
QString Fmt1(double v);

// A whole-numbered value as text (CStr), e.g. an engine power of 100 gives "100".
QString NumTxt(double v);

}  // namespace script
