// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One channel of the media player on SDL2_mixer: plays an MP3 by path at once, replaces what
// it plays, stops when the path names no file, and reports the path it was last given.
#include <QString>

#include <map>

struct Mix_Chunk;
struct _Mix_Music;

namespace sound {

// Opens SDL's audio once; falls back to the dummy driver (with one warning) when no device opens.
bool OpenDevice();
void CloseDevice();

class EffectChannel {
public:
    void Play(const QString& path);
    const QString& Path() const { return path_; }
    void Reset();  // forgets the decoded effects (the device is closing)

private:
    QString path_;
    std::map<QString, Mix_Chunk*> cache_;  // decoded effects, kept for the run
};

class MusicChannel {
public:
    void Play(const QString& path);
    const QString& Path() const { return path_; }
    bool Playing() const;
    void Reset();  // stops and forgets the path (the device is closing)

private:
    void Stop();

    QString path_;
    _Mix_Music* music_ = nullptr;
};

}  // namespace sound
