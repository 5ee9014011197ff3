// SPDX-License-Identifier: GPL-3.0-or-later
// The sequencer: tracks of notes in beats, rendered through the instruments and mixed
// with shared reverb and delay into a finished, level-safe stereo piece.
#pragma once
#include "synth/instruments.h"

#include <string>
#include <vector>

namespace synth {

struct Note {
    double beat = 0; // onset
    double len = 1;  // held, in beats
    double midi = 60;
    double vel = 0.8;
};

struct Track {
    std::string name;
    Voice voice;
    std::vector<Note> notes;
    double gain = 1.0;
    double pan = 0.0;    // -1 left .. +1 right
    double reverb = 0.2; // send level
    double delay = 0.0;  // send level
};

struct Song {
    double bpm = 120;
    double beats = 64;   // length of the composition
    double tail = 2.0;   // seconds of ringing out after the last beat
    double fadeOut = 0.0; // seconds of fade at the very end (besides the click guard)
    double reverbRoom = 0.8, reverbDamp = 0.5, reverbWet = 1.0;
    double delayBeats = 0.75, delayFeedback = 0.35;
    std::vector<Track> tracks;

    double secondsPerBeat() const { return 60.0 / bpm; }
    double lengthSeconds() const { return beats * secondsPerBeat() + tail; }
    Track &add(const std::string &name, Timbre t, double gain = 1.0, double pan = 0.0, double reverb = 0.2);
};

// Renders, mixes, limits to `peakDb` (dBFS) and trims to the song's length.
struct TrackLevel {
    std::string name;
    double rmsDb; // level of the track in the final mix while it plays
};
Stereo renderSong(const Song &song, double peakDb = -1.0, std::vector<TrackLevel> *levels = nullptr);

// ---- writing music --------------------------------------------------------------

// "c4" = 60, "f#3", "bb2", "Eb5"
int noteNumber(const std::string &name);

// Chord symbol to MIDI notes with the root in the given octave: "Am", "F#m7", "Bbmaj7",
// "Csus4", "Gsus2", "D7", "Edim", "Caug", "Fadd9", "Am9", "C5", "C6", "Am6", "G/B" (bass note first)
std::vector<int> chordNotes(const std::string &symbol, int octave = 3);

// The chord's tones moved by octaves into [low, high], sorted; a close voicing that moves
// smoothly from chord to chord.
std::vector<int> voiceChord(const std::vector<int> &chord, int low, int high);

// Appends a written line to a track. Tokens separated by blanks:
//   c5      a note; `r` a rest; `c4+e4+g4` notes together
//   c5:1.5  with its length in beats (lengths carry over to the next tokens)
//   c5!     accented, c5? soft
//   |       bar line, ignored
// `legato` is the part of each length the note is held (0.9 gives a short gap).
class Line {
public:
    Line(Track &t, double startBeat, double vel = 0.8, double legato = 0.92) : t_(t), pos_(startBeat), vel_(vel), legato_(legato) {}
    Line &play(const std::string &notation, int transpose = 0);
    Line &at(double beat) { pos_ = beat; return *this; }
    Line &rest(double beats) { pos_ += beats; return *this; }
    double pos() const { return pos_; }

private:
    Track &t_;
    double pos_, vel_, legato_;
};

// Plays one written bar per string from `startBeat` on and checks that every bar
// adds up to `beatsPerBar` (a wrong bar stops the generator with its text).
void bars(Track &t, double startBeat, const std::vector<std::string> &barTexts, int transpose = 0,
          double vel = 0.8, double legato = 0.92, double beatsPerBar = 4);

// A drum lane: one character per step ('.' rest, 'x' hit, 'X' accent, 'o' soft, 'g' ghost;
// '|' ignored), repeated `times`, starting at `startBeat`.
void pattern(Track &t, const std::string &steps, double startBeat, int times, double stepBeats = 0.25, int midi = 60,
             double vel = 0.8);

// Holds each chord of `chords` for `beatsEach` beats as a voiced block.
void chordBlock(Track &t, const std::vector<std::string> &chords, double startBeat, double beatsEach, int low, int high,
                double vel = 0.7, double legato = 0.98);

// Arpeggio over the chords: `order` indexes the voiced chord tones (0 lowest), one step each
// `stepBeats`; indexes past the chord's size continue an octave up.
void arpeggio(Track &t, const std::vector<std::string> &chords, double startBeat, double beatsEach, int low, int high,
              const std::vector<int> &order, double stepBeats, double vel = 0.7, double legato = 0.8);

// Bass line: the root of each chord (or the slash bass) in the given octave, on a rhythm
// given as a pattern string like the drums ('x' root, 'o' octave up, 'f' fifth).
void bassLine(Track &t, const std::vector<std::string> &chords, double startBeat, double beatsEach, int octave,
              const std::string &rhythm, double stepBeats = 0.5, double vel = 0.85, double legato = 0.85);

} // namespace synth
