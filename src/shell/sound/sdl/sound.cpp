// SPDX-License-Identifier: GPL-3.0-or-later
// The builds with sound: the effects and the music channel on SDL2_mixer.
#include "platform/sound.h"

#include "platform/AppFolder.h"
#include "shell/sound/sdl/media_player.h"
#include "state/script.h"

namespace {
// Each function-local static is built on first use. The device itself opens lazily through
// OpenDevice on the first Play.
sound::EffectChannel& sndSnd()
{
    static sound::EffectChannel channel;
    return channel;
}
sound::MusicChannel& sndMus()
{
    static sound::MusicChannel channel;
    return channel;
}
}  // namespace

namespace script {

void PlySnd(const QString& name)
{
    // An effect plays only when SndOn equals True. For example, "click" becomes
    // dataPath("click.mp3").
    if (SndOn == True) sndSnd().Play(platform::dataPath(name + QStringLiteral(".mp3")));
}

void PlyMus(const QString& name)
{
    // Music is gated by MusOn in the same way, and a new track replaces the current one.
    if (MusOn == True) sndMus().Play(platform::dataPath(name + QStringLiteral(".mp3")));
}

}  // namespace script

namespace sound {

bool Built() { return true; }
void Open() { OpenDevice(); }

void Close()
{
    // The chunks and the music are freed while the mixer is still open, and only then does the
    // device close.
    sndSnd().Reset();
    sndMus().Reset();
    CloseDevice();
}

QString MusFil() { return sndMus().Path(); }
QString SndFil() { return sndSnd().Path(); }
bool MusPlaying() { return sndMus().Playing(); }

}  // namespace sound
