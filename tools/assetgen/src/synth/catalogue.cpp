// SPDX-License-Identifier: GPL-3.0-or-later
#include "synth/catalogue.h"

#include "music/music.h"
#include "synth/effects.h"
#include "synth/wav.h"

#include <cstdio>
#include <cstdlib>
#include <map>

namespace {
// Looks the name up in the fixed table first, so "ping" gets its own text before the 'p' rule can
// claim it; any other name of two or more characters starting with 'p' is read as an engine
// rhythm, and anything else yields an empty string.
std::string describe(const std::string &name)
{
    // Built once, on the first call, and shared by every later lookup.
    static const std::map<std::string, std::string> what = {
        {"click", "button, menu entry or answer: a short tick"},
        {"open", "a report or the battle opens: three blips up over a swoosh"},
        {"close", "a report or the battle closes: three blips down over a swoosh"},
        {"ping", "course set, power changed, weapon ready, final score: sonar ping with two echoes"},
        {"alert", "enemy ship alarm (repeated every 2 s), hull low, invalid backup: two-tone klaxon"},
        {"engine", "propulsion on or off: turbine spooling up and settling"},
        {"shot", "the player fires: bright falling chirp with motor hiss"},
        {"shotenemy", "the enemy fires: low growling FM zap"},
        {"hit", "an enemy missile hits: thud with a metallic clank"},
        {"heavyhit", "a heavy hit: explosion with a deep boom and crackle"},
        {"orchesterhit", "GAME OVER: one orchestral stab (C minor)"},
        {"orchesterhits", "end of the title sequence: three stabs Bb, C, D minor"},
        {"intro", "story scroll: D minor, 73 bpm, bell motif, flute theme, orchestral climax"},
        {"maintheme", "title sequence: D minor, 120 bpm, heroic brass theme over string ostinato"},
        {"menu", "main menu: the theme calm, pad, arpeggio, flute, light groove"},
        {"space", "cruising: E minor, 66 bpm, ambient pad, bells, flute and choir"},
        {"flight", "under way: A minor, 128 bpm, driving synth groove with a lead melody"},
        {"fight", "battle: E minor (Phrygian), 150 bpm, strings, brass, toms and taiko"},
        {"station", "docked: F major, 92 bpm, swung lounge with electric piano and walking bass"},
        {"victory", "promotion, capture, victory: C major fanfare, 100 bpm"},
    };
    const auto it = what.find(name);
    if (it != what.end()) return it->second;
    // For example "p40" gives "engine rhythm at 40 % power"; a bare "p" falls through to the empty
    // string.
    if (name.size() > 1 && name[0] == 'p') return "engine rhythm at " + name.substr(1) + " % power";
    return "";
}
} // namespace

// Walks the effects first and the music pieces second, writing each selected sound through `emit`,
// and counts the files written.
int renderAllSounds(const std::string &dir, const std::string &only, bool levels, std::vector<SoundNote> *notes)
{
    int count = 0;
    // The seed is raised for every list entry, including the ones `only` skips. Each sound's seed
    // therefore depends only on its place in the lists, and rendering one sound alone gives the
    // same file as rendering all of them.
    uint64_t seed = 1;
    bool music = false;
    // Captures `seed` and `music` by reference, so each call sees the current loop's values. A
    // failed write ends the program with status 1.
    auto emit = [&](const std::string &name, const synth::Stereo &s) {
        const std::string path = dir + "/" + name + ".wav";
        if (!synth::writeWav(path, s, seed * 7919)) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            std::exit(1);
        }
        // Duration is samples divided by the sample rate; for example 88200 samples give 2.0 s.
        if (notes) notes->push_back({name, double(s.size()) / synth::kRate, music, describe(name)});
        ++count;
    };
    for (const auto &[name, make] : synth::effectList()) {
        ++seed;
        if (!only.empty() && name != only) continue;
        emit(name, make());
    }
    // Set before the music loop so that every note recorded from here on is marked as music.
    music = true;
    for (const auto &[name, make] : music::pieces()) {
        ++seed;
        if (!only.empty() && name != only) continue;
        std::printf("  %s\n", name.c_str());
        std::fflush(stdout);
        // Stays empty unless `levels` is set, because renderSong then receives a null pointer; the
        // print loop below then prints nothing.
        std::vector<synth::TrackLevel> lv;
        emit(name, synth::renderSong(make(), -1.0, levels ? &lv : nullptr));
        for (const auto &l : lv) std::printf("    %-16s %6.1f dB\n", l.name.c_str(), l.rmsDb);
    }
    return count;
}
