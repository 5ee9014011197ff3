// SPDX-License-Identifier: GPL-3.0-or-later
// The instruments of the synthesiser. Each renders one note into a stereo buffer that
// starts at the note's onset; melodic ones follow the pitch, drums mostly ignore it.
#pragma once
#include "synth/dsp.h"

#include <cstdint>

namespace synth {

enum class Timbre {
    // melodic
    Pad,      // warm detuned saws, slow
    Strings,  // string section with vibrato
    Brass,    // brass section with a filter swell
    Lead,     // pulse lead with vibrato
    Pluck,    // short filtered synth pluck for arpeggios
    Bell,     // FM bell
    EPiano,   // FM electric piano
    Bass,     // filtered saw bass
    SubBass,  // round sine bass
    Choir,    // vowel pad through formant filters
    Flute,    // soft breathy sine
    // percussion
    Kick,
    Snare,
    HatClosed,
    HatOpen,
    Clap,
    Crash,
    Ride,
    Tom,      // tuned by the note
    Timpani,  // tuned by the note
    Taiko,
    Shaker,
    Rim,
};

struct Voice {
    Timbre timbre = Timbre::Pad;
    Adsr env;              // amplitude envelope
    double brightness = 1; // scales the filter opening
    double vibrato = 0;    // depth in semitones
    double detune = 1;     // scales the unison spread
    double glide = 0;      // seconds of a pitch scoop into the note
};

// a voice with the timbre's usual envelope and settings
Voice makeVoice(Timbre t);

// Renders one note: `midi` pitch (fractional allowed), held `gate` seconds, velocity 0..1.
// The result contains the release tail too.
Stereo renderNote(const Voice &v, double midi, double gate, double velocity, uint64_t seed);

} // namespace synth
