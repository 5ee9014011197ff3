// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's two audio channels: one for effects, one for music. Each plays one MP3 file of
// the data folder at a time; a new file replaces what the channel was playing.
// Each program links one of two implementations: src/shell/sound/sdl (SDL2_mixer) or
// src/shell/sound/none (silent). They read the sound switches of the game state.
#include <QString>

namespace script {

// Plays data/<name>.mp3 on the effects channel when effects are on (SndOn).
void PlySnd(const QString& name);
// Plays data/<name>.mp3 on the music channel when music is on (MusOn); an empty name
// names no file and so stops the music.
void PlyMus(const QString& name);

}  // namespace script

namespace sound {

// True in the builds with sound; the builds without sound have no players at all.
bool Built();
// Opens the audio device once; without a device the game stays silent (one warning).
void Open();
// Closes the audio device; the next use opens it again.
void Close();
// The path last given to the music channel, and to the effects channel ("" when none).
QString MusFil();
QString SndFil();
// Is the music channel playing a file right now?
bool MusPlaying();

}  // namespace sound
