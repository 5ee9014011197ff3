// SPDX-License-Identifier: GPL-3.0-or-later
// The builds without sound: both channels are absent, so nothing is ever played.
#include "platform/sound.h"

namespace script {
void PlySnd(const QString&) {}
void PlyMus(const QString&) {}
}  // namespace script

namespace sound {
bool Built() { return false; }
void Open() {}
void Close() {}
QString MusFil() { return {}; }
QString SndFil() { return {}; }
bool MusPlaying() { return false; }
}  // namespace sound
