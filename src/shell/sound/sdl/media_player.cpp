// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/sound/sdl/media_player.h"

#include <QFile>
#include <QFileInfo>
#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdio>
#include <cstdlib>

namespace sound {

namespace {
// The flag is set on the first attempt whatever its outcome, so later calls never retry. silent
// records that even the dummy driver failed.
bool opened = false;
bool silent = false;   // no device at all, not even the dummy one
// This is the only mixer channel: TryOpen allocates and reserves exactly one, so a new effect
// always cuts off the previous one.
constexpr int EffectsChannel = 0;

bool TryOpen()
{
    // SDL would turn SIGINT and SIGTERM into quit events that nobody reads: the game would
    // then ignore a request to end it (Ctrl+C, kill, the session ending).
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    Mix_Init(MIX_INIT_MP3);
    // The device opens at 44.1 kHz, stereo, with a 256-sample buffer. On failure the audio
    // subsystem is shut, so the second try starts from nothing.
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 256) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(1);
    Mix_ReserveChannels(1);
    return true;
}
}  // namespace

bool OpenDevice()
{
    if (opened) return !silent;
    opened = true;
    if (TryOpen()) return true;
    std::fprintf(stderr, "nebrax: no audio device (%s); playing silently\n", SDL_GetError());
    // The second attempt uses SDL's dummy driver, which discards the output. The warning prints
    // once because opened is already set.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    silent = !TryOpen();
    return !silent;
}

void CloseDevice()
{
    // Both flags are reset after closing, so a later OpenDevice tries the device again.
    if (!opened) return;
    if (!silent) {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    opened = false;
    silent = false;
}

void EffectChannel::Play(const QString& path)
{
    // The path is kept before any check, so Path reports the request even when nothing plays.
    path_ = path;
    if (!OpenDevice()) return;
    Mix_HaltChannel(EffectsChannel);
    if (!QFileInfo(path).isFile()) return;
    // operator[] adds a null entry for a new path. A decode that fails stays null and is tried
    // again on the next Play of that path.
    Mix_Chunk*& chunk = cache_[path];
    if (chunk == nullptr) chunk = Mix_LoadWAV(QFile::encodeName(path).constData());
    // A loop count of 0 plays the effect once.
    if (chunk != nullptr) Mix_PlayChannel(EffectsChannel, chunk, 0);
}

void EffectChannel::Reset()
{
    path_.clear();
    // The channel is halted before its chunks are freed. The mixer is touched only if it is open.
    if (opened && !silent) Mix_HaltChannel(EffectsChannel);
    for (auto& [path, chunk] : cache_)
        if (chunk != nullptr) Mix_FreeChunk(chunk);
    cache_.clear();
}

void MusicChannel::Play(const QString& path)
{
    path_ = path;
    if (!OpenDevice()) return;
    // The previous track is freed before the new one loads, even when the new path names no file.
    Stop();
    if (!QFileInfo(path).isFile()) return;
    music_ = Mix_LoadMUS(QFile::encodeName(path).constData());
    if (music_ != nullptr) Mix_PlayMusic(music_, 1);
}

bool MusicChannel::Playing() const
{
    // This turns false once the track has ended, although music_ is kept until the next Play or
    // Reset.
    return music_ != nullptr && Mix_PlayingMusic() != 0;
}

void MusicChannel::Stop()
{
    if (music_ != nullptr) {
        Mix_FreeMusic(music_);   // halts it first
        music_ = nullptr;
    }
}

void MusicChannel::Reset()
{
    Stop();
    path_.clear();
}

}  // namespace sound
