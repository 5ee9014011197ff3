// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Characters in the single-byte code page Windows-1252, where check values need their codes.
#include <QChar>

namespace script {

// The code of c in Windows-1252; 63 ("?") for a character the code page lacks.
int Asc(QChar c);

}  // namespace script
